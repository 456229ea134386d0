// Running a command-line tool a test reads its results with (pdftotext,
// pdfinfo, pdftoppm from poppler-utils).
#pragma once

#include <QString>
#include <QStringList>

namespace testing_support {

// Runs `program` with `args` and returns what it wrote to its standard
// output. A tool that is not installed, does not start or does not finish
// within 30 s fails the test with a message naming it, rather than leaving
// the test to fail on an empty result.
QString RunTool(const QString& program, const QStringList& args);

}  // namespace testing_support
