#pragma once

#include <QString>
#include <exception>

// The message of an error, decoded as UTF-8 or, when it is not valid UTF-8,
// from the system's 8-bit encoding.
QString ErrorMessage(std::exception_ptr error);

// How the report's lines end.
inline constexpr QLatin1StringView kReportLineBreak("\r\n");

// The report for `message`: the message ending in a full stop, a blank line,
// and what OK and Cancel do. Lines end in kReportLineBreak.
QString ErrorReportText(const QString& message);
