// What every backend's application object does with its forms: the order in which
// a form is made, adopted and created, which one runs, and where event handlers'
// failures go while the application exists.

#include "ApplicationBase.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> steps;

struct Form {
    Form() : number(++made) { steps.push_back("construct " + std::to_string(number)); }
    ~Form() { steps.push_back("destroy " + std::to_string(number)); }
    void DoCreate() { steps.push_back("create " + std::to_string(number)); }
    void Show() { steps.push_back("show " + std::to_string(number)); }

    static inline int made = 0;
    int number;
};

class Application : public TApplicationBase<Form> {
public:
    Application()
    {
        steps.clear();
        Form::made = 0;
    }
    ~Application() { EndForms(); }

    void ShowException(const Exception& e) override { steps.push_back("error box: " + e.Message()); }

private:
    void Warn(const std::string& what) override { steps.push_back("log: " + what); }
    void FormComing() override { steps.push_back("coming"); }
    void Adopted(Form& form, bool main) override
    {
        steps.push_back("adopt " + std::to_string(form.number) + (main ? " as main" : ""));
    }
    void MessageLoop(Form& main) override { steps.push_back("loop " + std::to_string(main.number)); }
};

// An application with two forms made.
struct TwoForms {
    TwoForms()
    {
        app.CreateForm(first);
        app.CreateForm(second);
    }

    Application app;
    Form* first = nullptr;
    Form* second = nullptr;
};

TEST(ApplicationBase, FormIsAdoptedBeforeItsCreationEvent)
{
    const TwoForms made;
    ASSERT_NE(made.first, nullptr);
    ASSERT_NE(made.second, nullptr);
    EXPECT_EQ(made.first->number, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"coming", "construct 1", "adopt 1 as main", "create 1", "coming",
                                               "construct 2", "adopt 2", "create 2"}));
}

TEST(ApplicationBase, RunShowsTheFirstFormAndLoopsOnIt)
{
    TwoForms made;
    steps.clear();
    made.app.Run();
    EXPECT_EQ(steps, (std::vector<std::string>{"show 1", "loop 1"}));
}

TEST(ApplicationBase, RunWithoutFormsDoesNothing)
{
    Application app;
    app.Run();
    EXPECT_TRUE(steps.empty());
}

TEST(ApplicationBase, ControlsHandlersFailIntoTheApplicationWhileItExists)
{
    {
        Application app;
        CallEventHandler([] { throw EDivByZero(); });
        EXPECT_EQ(steps, std::vector<std::string>{"error box: Division by zero"});
        Form* form = nullptr;
        app.CreateForm(form);
    }
    EXPECT_EQ(steps.back(), "destroy 1");
    // Once it has gone, a handler's failure is the caller's again.
    EXPECT_THROW(CallEventHandler([] { throw EDivByZero(); }), EDivByZero);
}

} // namespace
