#include "toolkit/controls/event.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/controls/button.h"

namespace {

// Hands the errors of event handlers to `handler` while alive.
class ErrorsGoTo {
 public:
  explicit ErrorsGoTo(EventErrorHandler handler)
      : replaced_(SetEventErrorHandler(std::move(handler))) {}
  ~ErrorsGoTo() { SetEventErrorHandler(replaced_); }
  ErrorsGoTo(const ErrorsGoTo&) = delete;
  ErrorsGoTo& operator=(const ErrorsGoTo&) = delete;

 private:
  EventErrorHandler replaced_;
};

// A handler for errors that records each one's message in `messages`.
EventErrorHandler RecordInto(std::vector<std::string>& messages) {
  return [&messages](std::exception_ptr caught) {
    try {
      std::rethrow_exception(caught);
    } catch (const std::exception& exception) {
      messages.push_back(exception.what());
    } catch (...) {
      messages.push_back("something else");
    }
  };
}

TEST(Click, DeliversTheSenderAndHandsAnErrorToTheHandlerSetForIt) {
  std::vector<std::string> errors;
  const ErrorsGoTo recorded(RecordInto(errors));
  TButton button;
  QObject* sender = nullptr;
  button.OnClick = [&](QObject* Sender) {
    sender = Sender;
    throw std::runtime_error("from the handler");
  };
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(sender, &button);
  EXPECT_EQ(errors, std::vector<std::string>{"from the handler"});
}

// Whatever a handler throws is reported, not only standard errors: anything
// else escaping into Qt would end the program without a word.
TEST(Click, HandsAnErrorOfAnyKindToTheHandlerSetForIt) {
  std::vector<std::string> errors;
  const ErrorsGoTo recorded(RecordInto(errors));
  TButton button;
  button.OnClick = [](QObject*) { throw 42; };
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(errors, std::vector<std::string>{"something else"});
}

// A control the layout binds no handler to, as most are, takes a click
// without a word.
TEST(Click, OnAControlWithNoHandlerBoundDoesNothing) {
  std::vector<std::string> errors;
  const ErrorsGoTo recorded(RecordInto(errors));
  TButton button;
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(ClickDeathTest, WithNoHandlerForErrorsAnErrorEndsTheProgramNamingIt) {
  EXPECT_DEATH(
      {
        const ErrorsGoTo nowhere(nullptr);
        TButton button;
        button.OnClick = [](QObject*) { throw std::runtime_error("from the handler"); };
        QTest::mouseClick(&button, Qt::LeftButton);
      },
      "from the handler");
}

}  // namespace
