/*
 * Maps run-time error numbers to their classic descriptions, raises them as Error exceptions, and
 * copies a caught exception into the Err() state that handlers read. Try, TryCatch and GuardEvent
 * catch whatever their body throws and pass it through TakeCurrentError. GuardEvent then hands the
 * handler's name to the unhandled-error reporter kept in program state. It rethrows only
 * ProgramEnded.
 */
#include "platform/errors.h"
#include "platform/program_state.h"

#include <map>

namespace vb {

QString ErrorDescription(int number)
{
    static const std::map<int, const char*> descriptions = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {63, "Bad record number"},
        {64, "Bad file name"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {74, "Can't rename with different drive"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {380, "Invalid property value"},
        {429, "ActiveX component can't create object"},
        {482, "Printer error"},
    };
    auto it = descriptions.find(number);
    if (it != descriptions.end())
        return QString::fromLatin1(it->second);
    // Any number missing from the table, 0 and negatives included, gets this generic text.
    return QStringLiteral("Application-defined or object-defined error");
}

// what_ is built after description_ because members initialise in declaration order, so Error(53)
// gives "Error 53: File not found".
Error::Error(int number, QString description, QString source)
    : number_(number),
      description_(description.isEmpty() ? ErrorDescription(number) : std::move(description)),
      source_(std::move(source)),
      what_(QStringLiteral("Error %1: %2").arg(number_).arg(description_).toUtf8())
{
}

void Raise(int number, const QString& description, const QString& source)
{
    throw Error(number, description, source);
}

ErrObject& Err() { return ProgramState<ErrObject>(); }

void TakeCurrentError()
{
    try {
        // Rethrows the exception in flight, so this works only inside a catch block. bad_alloc is
        // caught before std::exception because it derives from it.
        throw;
    } catch (const Error& e) {
        Err().Number = e.Number();
        Err().Description = e.Description();
        Err().Source = e.Source();
    } catch (const std::bad_alloc&) {
        Err().Number = errOutOfMemory;
        Err().Description = ErrorDescription(errOutOfMemory);
    } catch (const std::exception& e) {
        Err().Number = errInvalidProcedureCall;
        Err().Description = QString::fromLocal8Bit(e.what());
    }
}

bool TryCatch(const std::function<void()>& body, const std::function<void()>& handler)
{
    try {
        body();
        return true;
    } catch (...) {
        TakeCurrentError();
    }
    // The handler runs outside the try block, so an error it raises goes to the caller.
    handler();
    return false;
}

bool Try(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (...) {
        TakeCurrentError();
        return false;
    }
}

}  // namespace vb

namespace vb {
namespace {
// Who shows an error no handler took (start-up sets it), put back by the reset.
struct UnhandledErrorState {
    TestHook<void(const QString&)> reporter;
    bool operator==(const UnhandledErrorState&) const = default;
};
TestHook<void(const QString&)>& UnhandledReporter() { return ProgramState<UnhandledErrorState>().reporter; }
}  // namespace

void SetUnhandledErrorReporter(std::function<void(const QString& where)> reporter)
{
    UnhandledReporter() = std::move(reporter);
}

void GuardEvent(const QString& where, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const ProgramEnded&) {
        // Rethrown so that a test's End() unwinds past every event boundary instead of being
        // reported.
        throw;
    } catch (...) {
        TakeCurrentError();
        // With no reporter set, the error is left only in Err().
        if (UnhandledReporter())
            UnhandledReporter()(where);
    }
}

}  // namespace vb
