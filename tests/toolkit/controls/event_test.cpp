#include "toolkit/controls/event.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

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

TEST(Click, DeliversTheSenderAndHandsAnErrorToTheHandlerSetForIt) {
  std::string error;
  const ErrorsGoTo errors([&](std::exception_ptr caught) {
    try {
      std::rethrow_exception(caught);
    } catch (const std::exception& exception) {
      error = exception.what();
    }
  });
  TButton button;
  QObject* sender = nullptr;
  button.OnClick = [&](QObject* Sender) {
    sender = Sender;
    throw std::runtime_error("from the handler");
  };
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(sender, &button);
  EXPECT_EQ(error, "from the handler");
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
