// The run-time error model the program code is written against: numbered
// errors with the classic descriptions, raised as exceptions and caught by a
// procedure's handler, which reads them back through Err().
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace vb {

// The classic run-time error numbers the program meets.
enum ErrorNumber {
    errReturnWithoutGoSub = 3,
    errInvalidProcedureCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscriptOutOfRange = 9,
    errTypeMismatch = 13,
    errBadFileNameOrNumber = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errDeviceIO = 57,
    errFileAlreadyExists = 58,
    errDiskFull = 61,
    errInputPastEnd = 62,
    errBadRecordNumber = 63,
    errBadFileName = 64,
    errTooManyFiles = 67,
    errDeviceUnavailable = 68,
    errPermissionDenied = 70,
    errDiskNotReady = 71,
    errRenameAcrossDisks = 74,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectVariableNotSet = 91,
    errInvalidPropertyValue = 380,
    errCannotCreateObject = 429,
    errPrinterError = 482,
};

// The description the classic run time gives for a number.
QString ErrorDescription(int number);

// A raised run-time error.
class Error : public std::exception {
public:
    Error(int number, QString description = {}, QString source = {});
    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    const QString& Source() const { return source_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QString source_;
    QByteArray what_;
};

[[noreturn]] void Raise(int number, const QString& description = {}, const QString& source = {});

// The error being handled, as a handler reads it.
struct ErrObject {
    int Number = 0;
    QString Description;
    QString Source;
    void Clear() { Number = 0; Description.clear(); Source.clear(); }
    [[noreturn]] void Raise(int number, const QString& description = {}) const { vb::Raise(number, description); }
    bool operator==(const ErrObject&) const = default;
};
ErrObject& Err();

// Fills Err() from the exception currently being handled (call inside catch).
// A std::exception that is not an Error counts as error 5 with its message.
void TakeCurrentError();

// Three ways to run code that may raise, each with one meaning:
//  - RunReported (shared/error_report.h): run and report. An error is shown
//    and logged with the procedure's name. The usual choice for a procedure
//    with a handler of its own; without one, an error rises to the caller,
//    and from an event handler to the boundary below, which reports it.
//  - Try (below): run and pass over. Only for a step whose failure is
//    deliberately passed over, and every call says why beside it: the
//    procedure goes on with its next step after a failing one (a loader of
//    controls, a reset of a row, a repaint); a focus that cannot be set; a
//    window already gone; a log line that cannot be written; or a failure
//    the caller learns of as a value (a flag, a reason returned). Never for
//    a read or a load whose failure would leave a wrong value behind as if
//    it had worked.
//  - TryCatch (below): run with a handler of its own, when the failure has a
//    message or a consequence of its own (a box with its own text, a flag).
//    An empty handler is Try under another name: use Try and say why.
// GuardEvent (further down) is the layer's boundary around every event; the
// program's code does not call it.

// Runs `body`; an error it raises is put into Err() and passed to `handler`.
// Returns true when the body ran to its end.
bool TryCatch(const std::function<void()>& body, const std::function<void()>& handler);

// Run and pass over: runs `body` ignoring every error it raises ("go on with
// the next statement" for a single statement). The error stays readable in
// Err(). Returns true when no error was raised.
bool Try(const std::function<void()>& body);

}  // namespace vb

namespace vb {

// The boundary of an event, used by the layer only: an error that escapes the
// program's handler is caught here and passed to the unhandled-error reporter
// (start-up sets it to the program's error report) with the handler's name,
// so the program never dies of it.
void GuardEvent(const QString& where, const std::function<void()>& handler);
void SetUnhandledErrorReporter(std::function<void(const QString& where)> reporter);

// Thrown by End() when a test has asked for it instead of ending the process.
struct ProgramEnded {};

}  // namespace vb
