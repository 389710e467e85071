/*
 * Checks how a program's arguments and environment become a debug log path, a program name and
 * warnings on stderr. The functions are called directly with made-up arguments, so each step is
 * tested apart from the others. One table covers the parsing, the other the choice between the
 * option and the environment variable. Cases that set variables put the old values back when they
 * end.
 */
#include "toolkit/application/command_line.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <optional>
#include <string>
#include <vector>

#include "qt_printers.h"
#include "table.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

// argv as a program gets it: a list of writable texts.
class Arguments {
 public:
  // The pointers are taken from the member after the move, not from the parameter: a short string
  // keeps its characters inside the object, so pointers into the parameter would dangle. The
  // strings must stay in place and unchanged in length afterwards.
  explicit Arguments(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    for (std::string& argument : arguments_) argv_.push_back(argument.data());
  }
  int argc() const { return static_cast<int>(argv_.size()); }
  char** argv() { return argv_.data(); }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
};

struct Line {
  table::Tag tag;
  std::vector<std::string> arguments;
  std::optional<std::string> debug_log;
  // Independent of debug_log: with --debug-log=a.log followed by a bare --debug-log, the file
  // stays a.log and this is true as well.
  bool debug_log_without_file;
  std::vector<std::string> unknown;
};

class ReadCommandLineTest : public testing::TestWithParam<Line> {};

TEST_P(ReadCommandLineTest, TakesTheLastDebugLogAndNamesEverythingElse) {
  Arguments arguments(GetParam().arguments);
  const CommandLine line = ReadCommandLine(arguments.argc(), arguments.argv());
  EXPECT_EQ(line.debug_log, GetParam().debug_log);
  EXPECT_EQ(line.debug_log_without_file, GetParam().debug_log_without_file);
  EXPECT_EQ(line.unknown, GetParam().unknown);
}

// The first argument is the program's name, so it is neither read as an option nor listed as
// unknown. The byte E9 followed by a newline is not valid UTF-8, so that row fails if the file
// name takes a detour through decoded text.
const Line kLines[] = {
    {"nothing", {"program"}, std::nullopt, false, {}},
    {"option", {"program", "--debug-log=a.log"}, "a.log", false, {}},
    {"last_option_wins", {"program", "--debug-log=a.log", "--debug-log=b.log"}, "b.log", false, {}},
    {"option_with_a_blank", {"program", "--debug-log", "a.log"}, "a.log", false, {}},
    {"blank_and_equals_last_wins",
     {"program", "--debug-log", "a.log", "--debug-log=b.log"},
     "b.log",
     false,
     {}},
    {"empty_file", {"program", "--debug-log="}, std::nullopt, true, {}},
    {"option_without_a_file", {"program", "--debug-log"}, std::nullopt, true, {}},
    {"option_without_a_file_after_one_with",
     {"program", "--debug-log=a.log", "--debug-log"},
     "a.log",
     true,
     {}},
    {"bytes_as_given", {"program", "--debug-log=caf\xE9\n.log"}, "caf\xE9\n.log", false, {}},
    {"unknown_in_order", {"program", "-x", "--debug-log=a.log", "y"}, "a.log", false, {"-x", "y"}},
    {"program_name_is_no_option", {"--debug-log=a.log"}, std::nullopt, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReadCommandLineTest, testing::ValuesIn(kLines), table::TagName());

// Sets the environment variable `name` to `value`, or unsets it for none.
void SetVariable(const char* name, const std::optional<QByteArray>& value) {
  if (value) {
    qputenv(name, *value);
  } else {
    qunsetenv(name);
  }
}

// Sets `name` as SetVariable does; the guard it gives puts back what was there.
auto Setting(const char* name, const std::optional<QByteArray>& value) {
  std::optional<QByteArray> was;
  // qgetenv() alone would not clearly tell an unset variable from an empty one, and the guard has
  // to restore the right one of the two.
  if (qEnvironmentVariableIsSet(name)) was = qgetenv(name);
  SetVariable(name, value);
  // The caller must keep the guard in a named variable, or the old value returns at once. The
  // guard holds only the pointer `name`, which must outlive it, as the string literals here do.
  return qScopeGuard([name, was] { SetVariable(name, was); });
}

struct LogChoice {
  table::Tag tag;
  std::optional<std::string> option;  // the command line's debug log
  const char* variable;               // an environment variable, set to...
  std::optional<QByteArray> variable_value;
  std::string path;  // ...and the log the program writes to
};

class DebugLogPathTest : public testing::TestWithParam<LogChoice> {};

TEST_P(DebugLogPathTest, IsTheOptionsOrElseTheProgramsVariables) {
  // Cleared first, so that a value from the tester's own environment cannot supply a path in the
  // row that sets another program's variable. The guards run in reverse order: `variable` goes
  // back to unset, then `unset` restores the value from before the test.
  const auto unset = Setting("program_debuglog", std::nullopt);
  const auto variable = Setting(GetParam().variable, GetParam().variable_value);
  CommandLine line;
  line.debug_log = GetParam().option;
  EXPECT_EQ(DebugLogPath(line, u"program"_s), GetParam().path);
}

// The option wins over the variable, and an empty path means that neither names a log.
const LogChoice kLogChoices[] = {
    {"neither", std::nullopt, "program_debuglog", std::nullopt, ""},
    {"option", "a.log", "program_debuglog", std::nullopt, "a.log"},
    {"variable", std::nullopt, "program_debuglog", "v.log", "v.log"},
    {"option_over_variable", "a.log", "program_debuglog", "v.log", "a.log"},
    {"variable_bytes_as_given", std::nullopt, "program_debuglog", "caf\xE9\n.log", "caf\xE9\n.log"},
    {"another_programs_variable", std::nullopt, "other_debuglog", "v.log", ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, DebugLogPathTest, testing::ValuesIn(kLogChoices), table::TagName());

TEST(ProgramName, IsTheExecutablesFileNameWithoutFolderAndExtension) {
  const std::pair<std::string, QString> kNames[] = {{"/usr/bin/project1", u"project1"_s},
                                                    {"project1", u"project1"_s},
                                                    {"./build/src/project1.exe", u"project1"_s}};
  for (const auto& [started_as, name] : kNames) {
    Arguments arguments({started_as});
    EXPECT_EQ(ProgramName(arguments.argc(), arguments.argv()), name) << started_as;
  }
  // With no arguments at all there is no argv[0] to read, and the name is empty.
  EXPECT_EQ(ProgramName(0, nullptr), u""_s);
}

TEST(ReportIgnoredArguments, NamesEachEscapedAndSaysWhatAFileOptionLacks) {
  CommandLine line;
  line.unknown = {"-x", "\x1b]0;title\x07"};
  line.debug_log_without_file = true;
  // Capturing has to start before the call, and GetCapturedStderr() ends it. The expected text
  // also fixes the order: unknown options as given, then the missing file name.
  testing::internal::CaptureStderr();
  ReportIgnoredArguments(line, u"program"_s);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "program: unknown option \"-x\" ignored\n"
            "program: unknown option \"\\u001b]0;title\\u0007\" ignored\n"
            "program: option \"--debug-log\" needs a file name; ignored\n");
}

}  // namespace
