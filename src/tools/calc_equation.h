// The calculator's arithmetic: one operation on two numbers, typed as an
// equation such as "2*3=".
#pragma once

#include <QString>

// What evaluating an equation came to.
enum class EquationKind {
    Percent,     // "%" before the final "=": not offered
    Computed,    // a result was computed
    NoOperator,  // evaluable form, but no operator in it: nothing computed
    NotEvaluated,  // not an evaluable form ("12=", "=", letters)
    Failed,      // an operand is no number, a division by zero or an overflow
};

struct EquationResult {
    EquationKind kind = EquationKind::NotEvaluated;
    double value = 0;   // Computed
    int errorNumber = 0;  // Failed: 13 no number, 11 division by zero, 6 overflow
};

// Evaluates `equation` (ending in "="). An evaluable equation starts with a
// digit, or a point and a digit, optionally after a minus sign, and ends with
// a digit and "=". The operator is the first of "*", "/", "+", "-" present
// (in that order of preference, a leading minus not counting); its first
// occurrence splits the operands.
EquationResult EvaluateEquation(const QString& equation);

// The text of a result: the general decimal form, which reads back as the
// same number.
QString ResultText(double value);

// The four-line message shown when an equation fails.
QString EquationErrorMessage(int errorNumber);
