/*
 * Drives the sign-up form by clicks against the fixture's site, which answers Registeruser.aspx
 * with prepared replies and keeps the requested URLs. A reply code becomes an alert and sets or
 * clears the form's `duplicated` mark, which a sign-up needs before it is sent. The `action` value
 * tells the requests apart: 1 checks the id, 2 the nick, 10 is the full sign-up and 3 the simple
 * one.
 */
#include "LoginFixture.h"
#include "lobby/login/WindowRegisterUser.h"
#include "shell/input/GLKorInput.h"

namespace cardroom {
namespace {

class RegisterTest : public test::LoginTest {
protected:
    // The nick is typed in English mode here: the form's own checks and
    // queries are what these tests read.
    void SetUp() override {
        LoginTest::SetUp();
        GLKorInput::SetKorean(false);
    }
    void TearDown() override {
        // The input mode is static and outlives the form, so it goes back to Korean for whatever
        // runs next.
        GLKorInput::SetKorean(true);
        LoginTest::TearDown();
    }
    void Open(QSize size = {1280, 720}) {
        Load("WindowRegisterUserPanel { objectName: \"Register\" }", size);
        form = Component::FindFirst<WindowRegisterUser>();
        ASSERT_TRUE(form);
        form->WindowOpen();
        d.Step(2);
    }
    void FillAll() {
        d.Fill("RegId", "newbie1");
        d.Fill("RegNick", "newnick");
        // The plus sign is there to be escaped: a raw + in a query is commonly read as a space.
        d.Fill("RegPass", "pa+ss1");
        d.Fill("RegPass2", "pa+ss1");
        d.Fill("RegHPass", "h+41x");
        d.Fill("RegPhone", "01012345678");
        d.Find("RegBank")->setProperty("text", QString::fromUtf8("국민 은행"));
        d.Fill("RegAccount", "123-45");
        d.Find("RegDeposit")->setProperty("text", QString::fromUtf8("홍길동"));
    }
    // Answers `reply` to the next request and waits for its alert.
    QString Ask(const char* button, const QString& reply) {
        site.Answer("Registeruser.aspx", reply);
        // The reply must be in place before the click that sends the request. EXPECT is used
        // because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(d.Click(button));
        EXPECT_TRUE(WaitFor([&] { return AlertOpen(); }));
        // Read before AlertOk, which closes the alert.
        const QString text = AlertText();
        AlertOk();
        return text;
    }

    WindowRegisterUser* form = nullptr;
};

TEST_F(RegisterTest, DuplicateChecksSetAndClearTheMark) {
    Open();
    d.Fill("RegId", "newbie1");
    d.Fill("RegNick", "newnick");
    struct Case {
        const char* button;
        const char* reply;
        const char* alert;
        // Despite its name this is true after a reply of 1, when the value is free: it marks a
        // passed check.
        bool duplicated;
    };
    // The order matters: the mark is cleared by a row that follows one that set it, so rows 2, 5
    // and 7 prove the clearing. The same "-1" names the id or the nick according to the button
    // pressed.
    const Case cases[] = {
        {"RegIdCheck", "1", "사용가능한 아이디 입니다.", true},
        {"RegIdCheck", "-1", "중복된 아이디입니다.", false},
        {"RegIdCheck", "-2", "중복된 닉네임입니다.", false},
        {"RegNickCheck", "1", "사용가능한 닉네임 입니다.", true},
        {"RegIdCheck", "-1-2", "중복된 아이디 닉네임입니다.", false},
        {"RegNickCheck", "1", "사용가능한 닉네임 입니다.", true},
        {"RegNickCheck", "-1", "중복된 닉네임입니다.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.reply);
        EXPECT_EQ(Ask(c.button, c.reply), QString::fromUtf8(c.alert));
        EXPECT_EQ(form->duplicated, c.duplicated);
    }
    EXPECT_EQ(site.requests[0], "/Registeruser.aspx?id=newbie1&nick=newnick&action=1");
    // The fourth case is the first nick check. Both buttons send both fields and differ in
    // `action`.
    EXPECT_EQ(site.requests[3], "/Registeruser.aspx?id=newbie1&nick=newnick&action=2");

    // Field rules run before any request.
    const int asked = int(site.requests.size());
    // Three characters, one below the minimum of four.
    d.Fill("RegId", "abc");
    ASSERT_TRUE(d.Click("RegIdCheck"));
    EXPECT_EQ(AlertText(), QString::fromUtf8("아이디는 4글자 이상 10자 미만입니다."));
    AlertOk();
    d.Find("RegId")->setProperty("text", QString());
    // The nick check needs an id as well, so an empty id stops it too.
    ASSERT_TRUE(d.Click("RegNickCheck"));
    EXPECT_EQ(AlertText(), QString::fromUtf8("아이디를 입력해 주세요."));
    AlertOk();
    EXPECT_EQ(site.requests.size(), asked);
}

TEST_F(RegisterTest, ASignUpByClicksSendsEveryValueAsTyped) {
    Open();
    FillAll();
    ASSERT_TRUE(d.Click("RegOk"));
    EXPECT_EQ(AlertText(), QString::fromUtf8("중복확인을 눌러주세요."));
    AlertOk();
    EXPECT_EQ(Ask("RegIdCheck", "1"), QString::fromUtf8("사용가능한 아이디 입니다."));
    d.Screenshot("register_landscape");
    ASSERT_TRUE(d.Click("RegCodeNone"));
    EXPECT_EQ(d.Text("RegCode"), "Default");
    EXPECT_EQ(Ask("RegOk", "1"), QString::fromUtf8("회원 가입이 성공적입니다."));
    EXPECT_FALSE(d.Visible("RegisterPanel"));
    // A finished sign-up uses up the mark, so the next one starts with a new check.
    EXPECT_FALSE(form->duplicated);
    EXPECT_FALSE(form->press);
    // Reserved characters and Korean text are percent-encoded as UTF-8. Both `pass2` and `hpass`
    // carry the RegHPass value; the repeated password is not sent.
    EXPECT_EQ(site.requests.last(),
              "/Registeruser.aspx?id=newbie1&nick=newnick&pass=pa%2Bss1&pass2=h%2B41x&phone=01012345678&"
              "bank=%EA%B5%AD%EB%AF%BC%20%EC%9D%80%ED%96%89&account=123-45&deposit=%ED%99%8D%EA%B8%B8%EB%8F%99&"
              "codestr=Default&hpass=h%2B41x&email=111&action=10&freecharge=1");
}

TEST_F(RegisterTest, SignUpRefusalsNeedANewDuplicateCheck) {
    Open({390, 844});
    FillAll();
    d.Fill("RegCode", "friend");
    struct Case {
        const char* reply;  // nullptr: the page does not answer
        const char* alert;
        bool formShown;
    };
    const Case cases[] = {
        {"3", "코드 입력이 잘못되었습니다.", true},
        {"4", "중복된 아이디 닉네임입니다.", true},
        {"5", "회원 가입 후 30분 이후에 다시 가입가능합니다.", true},
        {nullptr, "회원가입에 실패했습니다.다시 작성해주세요.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        form->WindowOpen();
        d.Step(2);
        // Needed in every round, because the refusal before it cleared the mark.
        Ask("RegIdCheck", "1");
        // With no reply prepared the request fails, and that is the one case that also closes the
        // form.
        if (c.reply) site.Answer("Registeruser.aspx", c.reply);
        ASSERT_FALSE(AlertOpen()) << AlertText().toStdString() << site.requests.join("\n").toStdString();
        ASSERT_TRUE(d.Click("RegOk"));
        ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
        EXPECT_EQ(AlertText(), QString::fromUtf8(c.alert));
        AlertOk();
        EXPECT_EQ(d.Visible("RegisterPanel"), c.formShown);
        EXPECT_FALSE(form->duplicated);
        EXPECT_FALSE(form->press);
        EXPECT_TRUE(d.Find("RegId")->property("text").toString() == "newbie1");  // the form keeps its contents
    }
    // Without a new check the next press is refused on the client.
    form->WindowOpen();
    d.Step(2);
    // The fields are still filled from before, so the missing check is what stops this press.
    ASSERT_TRUE(d.Click("RegOk"));
    EXPECT_EQ(AlertText(), QString::fromUtf8("중복확인을 눌러주세요."));
}

TEST_F(RegisterTest, TheSimpleSignUpReportsTheLoweredAccount) {
    Open();
    QStringList done;
    // Captures `done` by reference; the routine calls it later, while WaitFor below is running.
    form->registerDoneCall = [&](const QString& id, const QString& nick, const QString& pass) {
        done = {id, nick, pass};
    };
    form->simpleHPass = "0000";
    site.Answer("Registeruser.aspx", "1");
    form->StartRoutine(form->RegisterSimpleUser("NewOne", "Nick", "pw+1"));
    ASSERT_TRUE(WaitFor([&] { return !done.isEmpty(); }));
    // Id and nick are lowered, both here and in the request; the password keeps its form.
    EXPECT_EQ(done, (QStringList{"newone", "nick", "pw+1"}));
    // The simple form has no bank or phone fields, so these go out empty, and `pass2` repeats the
    // password.
    EXPECT_EQ(site.requests.last(),
              "/Registeruser.aspx?id=newone&nick=nick&pass=pw%2B1&pass2=pw%2B1&phone=&bank=&"
              "account=&deposit=&codestr=Default&hpass=0000&action=3");
}

}  // namespace
}  // namespace cardroom
