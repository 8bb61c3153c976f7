// The stand-in's accounts: in memory, play money, lost when it stops.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cardroom::standin {

// One question of the one-to-one board; `answer` is empty until the operator answers.
struct Question {
    std::string id, title, text, answer, date;
};

// One of the operator's messages to a user; attribute "1" takes no answer.
struct Note {
    std::string id, title, text, reply, date, attrib;
};

struct Account {
    std::string id;
    std::string password;
    std::string nick;
    bool approved = true;  // false: refused as "not approved or suspended"
    int avata = 0;
    int manager = 0;  // operator level; 0 is a plain player
    int nation = 0;
    int degree = 1;
    std::int64_t money = 0;
    std::int64_t save = 0;
    std::int64_t charge = 0;  // amount bought this month
    int wins = 0;
    int losses = 0;
    int attendance = 0;   // days in a row
    int unreadNotes = 0;  // messages not read yet
    // Written by the sign-up pages.
    std::string exchangePassword;  // guards withdrawals and gifts
    std::string phone, bank, bankAccount, holder;
    std::string referrer;  // the code given at sign-up
    // The cashier pages' state; each log holds its records without the closing "#".
    bool chargePending = false;       // a deposit request waits for the operator
    std::int64_t lastWithdrawal = 0;  // seconds since the epoch; 0 for never
    int freeCoinsToday = 0;
    std::vector<std::string> conversions;  // "into saved,out of saved,date"
    std::vector<std::string> gifts;        // "from,to,amount,S|R,date,note"
    std::vector<std::string> receipts;     // "date^type^contents^amount"
    std::vector<Question> questions;       // oldest first
    std::vector<Note> notes;               // newest first
};

class Accounts {
public:
    static constexpr int kBots = 200;  // load-test accounts

    // Starts with the fixed accounts that tests/standin/README.md names.
    Accounts();

    // Ids are matched without regard to ASCII case: the sign-up pages get
    // them in lower case, the login as typed.
    Account* Find(const std::string& id);
    Account* FindByNick(const std::string& nick);
    // The ids of the accounts signed up with `id` as their referral code, in id order.
    std::vector<std::string> ReferredBy(const std::string& id) const;
    // Adds an account; false when the id or the nick is taken, or either is empty.
    bool Create(Account account);

private:
    std::map<std::string, Account> byId_;  // keyed by the lower-case id
};

}  // namespace cardroom::standin
