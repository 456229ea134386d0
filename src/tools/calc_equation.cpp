/*
 * Sorts a typed equation by its shape, then computes one operation on two numbers. It checks for
 * the percent shape first, then for the evaluable shape. Only then does it look for an operator.
 * Errors raised while converting or computing are caught and come back as a Failed result carrying
 * the error number, so the caller only switches on the kind.
 */
#include "tools/calc_equation.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/vbformat.h"

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "#*#=" or ".#*#=" after an optional minus sign.
bool IsEvaluable(const QString& eq)
{
    const QString body = eq.startsWith(u'-') ? eq.mid(1) : eq;
    const qsizetype n = body.size();
    // The shape is checked on the text after any leading minus: at least three characters, ending
    // with a digit and then "=". Example: "-.5*2=" leaves ".5*2=" with n 5, '=' last and '2'
    // before it.
    if (n < 3 || body[n - 1] != u'=' || !IsDigit(body[n - 2]))
        return false;
    // A digit first needs nothing more here, because n is already at least 3; "7*3=" passes at
    // this point.
    if (IsDigit(body[0]))
        return n >= 3;
    // A point first also needs a digit right after it, so ".*2=" is refused (n 4, but '*' follows
    // the point).
    return body[0] == u'.' && n >= 4 && IsDigit(body[1]);
}

// "#*#%=": a digit first, a digit, "%" and "=" last.
bool IsPercent(const QString& eq)
{
    // Only the first character and the last three are looked at, so "5+20%=" qualifies (n 6: '0',
    // '%', '='). No minus is stripped, so "-5%=" is not a percent equation.
    const qsizetype n = eq.size();
    return n >= 4 && IsDigit(eq[0]) && IsDigit(eq[n - 3]) && eq[n - 2] == u'%' && eq[n - 1] == u'=';
}

}  // namespace

EquationResult EvaluateEquation(const QString& equation)
{
    EquationResult r;
    // Percent is tested first because a percent equation ends in "%=" and would otherwise fail the
    // evaluable check and come back as NotEvaluated.
    if (IsPercent(equation)) {
        r.kind = EquationKind::Percent;
        return r;
    }
    if (!IsEvaluable(equation)) {
        r.kind = EquationKind::NotEvaluated;
        return r;
    }
    // The final "=" is dropped so that the right operand is just the text after the operator.
    const QString body = equation.left(equation.size() - 1);
    // A leading minus is the sign of the first number, not the operator.
    const qsizetype from = body.startsWith(u'-') ? 1 : 0;
    QChar op;
    qsizetype at = -1;
    // The operator is chosen by this order of preference, not by position. In "8-2*3" the "*"
    // wins, giving the operands "8-2" and "3". In "-3-2" the search starts at 1 and finds the
    // second minus, giving -3 and 2.
    for (QChar candidate : {QChar(u'*'), QChar(u'/'), QChar(u'+'), QChar(u'-')}) {
        at = body.indexOf(candidate, from);
        if (at >= 0) {
            op = candidate;
            break;
        }
    }
    // This is reached when the shape is evaluable but holds only digits and points.
    if (at < 0) {
        r.kind = EquationKind::NoOperator;
        return r;
    }
    // A Raise inside the body ends it at once. The handler keeps Err().Number, and TryCatch's
    // result then picks Computed or Failed.
    const bool ok = vb::TryCatch(
        [&] {
            const double left = vb::CDbl(body.left(at));
            const double right = vb::CDbl(body.mid(at + 1));
            double value = 0;
            if (op == u'*') {
                value = left * right;
            } else if (op == u'/') {
                // A zero divisor is raised as 11 before dividing, so no infinity is ever produced
                // by division.
                if (right == 0)
                    vb::Raise(11);
                value = left / right;
            } else if (op == u'+') {
                value = left + right;
            } else {
                value = left - right;
            }
            // A result too large for a double (a product or sum that overflows) is raised as 6
            // instead of being shown as infinity.
            if (!std::isfinite(value))
                vb::Raise(6);
            r.value = value == 0 ? 0 : value;  // no "-0"
        },
        [&] { r.errorNumber = vb::Err().Number; });
    r.kind = ok ? EquationKind::Computed : EquationKind::Failed;
    return r;
}

QString ResultText(double value) { return vb::FormatNumberGeneral(value); }

QString EquationErrorMessage(int errorNumber)
{
    return QStringLiteral("Error: Please check equation again. This error\r\n"
                          "can be caused by placing more than 1 operator\r\n"
                          "within the equation, i.e; 2 + 3 + 7 =.\r\n"
                          "Error Number: ") +
           QString::number(errorNumber);
}
