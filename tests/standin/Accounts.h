// The stand-in's accounts: in memory, play money, lost when it stops.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace cardroom::standin {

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
    int attendance = 0;  // days in a row
};

class Accounts {
public:
    // Starts with the fixed accounts that tests/standin/README.md names.
    Accounts();

    Account* Find(const std::string& id);
    // Adds an account; false when the id is taken or empty.
    bool Create(Account account);

private:
    std::map<std::string, Account> byId_;
};

}  // namespace cardroom::standin
