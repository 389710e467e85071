/*
 * Reports an exception twice, to the debug log and to the user, from a single message text.
 */
#include "toolkit/report/error_report.h"

#include <utility>

#include "toolkit/report/debug_log.h"
#include "toolkit/report/error_box.h"
#include "toolkit/report/report_message.h"

ErrorReport::ErrorReport(QString program, std::string debug_log)
    : program_(std::move(program)), debug_log_(std::move(debug_log)) {}

bool ErrorReport::Showing() { return ReportBoxShown(); }

bool ErrorReport::Show(std::exception_ptr error, const QString& reporter) const {
  const QString message = ErrorMessage(error);
  // Logged before the box opens, since the box waits for an answer and the record should not.
  WriteDebugLog(debug_log_, reporter + u' ' + message, program_);
  return ShowReportBox(ErrorReportText(message), program_);
}
