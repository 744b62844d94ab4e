// Random valid terms against a small reference evaluator with exact fractions.
#include "arithmetic/term_syntax.h"
#include "tests/arithmetic/term_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

using namespace arithmetic;
using Wide = __int128;

// An exact fraction; `Huge` once a value has grown beyond what the test trusts.
struct Fraction {
  Wide Num = 0;
  Wide Den = 1;
  bool Huge = false;
};

constexpr Wide kHugeLimit = static_cast<Wide>(1) << 100;

// Euclid's algorithm on the magnitudes. Gcd(0, n) is n, so zero reduces to 0/1, and the 1 returned
// for two zeros keeps Normal from dividing by zero.
Wide Gcd(Wide a, Wide b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) {
    const Wide t = a % b;
    a = b;
    b = t;
  }
  return a == 0 ? 1 : a;
}

// Keeps the sign in the numerator and the fraction in lowest terms, so that equal values have
// equal Num and Den: 6/-4 becomes -6/4 and then -3/2. The test compares results member by member
// and relies on this.
Fraction Normal(Wide num, Wide den, bool huge) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const Wide g = Gcd(num, den);
  Fraction f{num / g, den / g, huge};
  f.Huge = f.Huge || f.Num > kHugeLimit || f.Num < -kHugeLimit || f.Den > kHugeLimit;
  return f;
}

// Decimals a fraction needs to be written exactly; -1 when it never ends.
int NeededDecimals(const Fraction &f) {
  Wide den = f.Den;
  int twos = 0;
  int fives = 0;
  // Each decimal place supplies one factor 2 and one factor 5, so the larger count decides: 1/20
  // has two twos and one five and needs 2 decimals (0,05). For 1/3 the 3 is left over, which gives
  // -1. A zero Den would keep this loop running.
  while (den % 2 == 0) {
    den /= 2;
    ++twos;
  }
  while (den % 5 == 0) {
    den /= 5;
    ++fives;
  }
  return den == 1 ? std::max(twos, fives) : -1;
}

// What the reference learned about a term while evaluating it.
struct Verdict {
  bool ZeroDivisor = false;
  bool NonTerminating = false; // some quotient does not end within the exact decimals
  bool MayOverflow = false;    // some value times 10^decimals may leave 64 bits
};

constexpr int kExactQuotientLimit = 6;
constexpr double kSafeScaledMagnitude = 1e17;

// Decimals follows the way a number is written, not what the reduced fraction needs: 0,5·2 is
// exactly 1 but still carries one decimal.
struct Value {
  Fraction Exact;
  int Decimals = 0; // decimals the value carries in a term: max for + and -, sum for ·
};

// Recursive descent over the generated term: expr := term (("+"|"-") term)*,
// term := factor (("·"|":") factor)*, factor := number | "(" ["-"] expr ")".
class Reference {
public:
  explicit Reference(const QString &text) : text_(text) {}

  // Good for one call per object, as pos_ is not set back to the start.
  Value Evaluate(Verdict &verdict) {
    verdict_ = &verdict;
    return Expression();
  }

private:
  // The null character past the end matches no digit, operator or bracket, which ends the parsing
  // loops without a bounds check of their own.
  QChar Peek() const { return pos_ < text_.size() ? text_[pos_] : QChar(); }

  void Check(const Value &v) {
    if (v.Exact.Huge) {
      verdict_->MayOverflow = true;
      return;
    }
    const double magnitude =
        static_cast<double>(v.Exact.Num < 0 ? -v.Exact.Num : v.Exact.Num) / static_cast<double>(v.Exact.Den);
    if (magnitude * std::pow(10.0, v.Decimals) >= kSafeScaledMagnitude || v.Decimals > 16) {
      verdict_->MayOverflow = true;
    }
  }

  Value Combine(const Value &a, const Value &b, QChar op) {
    const Fraction &x = a.Exact;
    const Fraction &y = b.Exact;
    const bool huge = x.Huge || y.Huge;
    Value r;
    if (op == u'+' || op == u'-') {
      const Wide sign = op == u'+' ? 1 : -1;
      r = {Normal(x.Num * y.Den + sign * y.Num * x.Den, x.Den * y.Den, huge),
           std::max(a.Decimals, b.Decimals)};
    } else if (op == u'·') {
      r = {Normal(x.Num * y.Num, x.Den * y.Den, huge), a.Decimals + b.Decimals};
    } else {
      if (y.Num == 0) {
        verdict_->ZeroDivisor = true;
        // A placeholder that lets parsing run on to the end of the term. Being Huge, it makes sums
        // and products that use it count as possible overflows.
        return {Fraction{0, 1, true}, 0};
      }
      r.Exact = Normal(x.Num * y.Den, x.Den * y.Num, huge);
      r.Decimals = NeededDecimals(r.Exact);
      // A quotient is exact when it ends within 6 decimals, or within the operands'
      // decimals + 2 when that is more.
      const int limit = std::max(kExactQuotientLimit, std::max(a.Decimals, b.Decimals) + 2);
      // 1:64 needs 6 decimals and counts as exact; 1:128 needs 7 and does not. The fraction itself
      // stays unrounded either way, only Decimals is capped.
      if (r.Decimals < 0 || r.Decimals > limit) {
        verdict_->NonTerminating = true;
        r.Decimals = limit;
      }
    }
    Check(r);
    return r;
  }

  Value Expression() {
    Value v = Term();
    while (Peek() == u'+' || Peek() == u'-') {
      // The operator is consumed before the next operand is parsed, and v stays the left operand,
      // so 10-2-3 is read as (10-2)-3.
      const QChar op = text_[pos_++];
      v = Combine(v, Term(), op);
    }
    return v;
  }

  Value Term() {
    Value v = Factor();
    while (Peek() == u'·' || Peek() == u':') {
      const QChar op = text_[pos_++];
      v = Combine(v, Factor(), op);
    }
    return v;
  }

  Value Factor() {
    if (Peek() == u'(') {
      ++pos_;
      Value v;
      if (Peek() == u'-') {
        ++pos_;
        // One number is enough after "(-": the generator writes nothing else there, since its
        // expressions start with a digit or a bracket.
        v = Number();
        v.Exact.Num = -v.Exact.Num;
      } else {
        v = Expression();
      }
      ++pos_; // ")"
      return v;
    }
    return Number();
  }

  Value Number() {
    Wide num = 0;
    Wide den = 1;
    int decimals = 0;
    bool afterComma = false;
    while (Peek().isDigit() || Peek() == u',') {
      const QChar c = text_[pos_++];
      if (c == u',') {
        afterComma = true;
        continue;
      }
      num = num * 10 + (c.unicode() - u'0');
      if (afterComma) {
        den *= 10;
        ++decimals;
      }
    }
    return {Normal(num, den, false), decimals};
  }

  const QString &text_;
  int pos_ = 0;
  Verdict *verdict_ = nullptr;
};

// Random valid terms of up to 12 operators.
class TermGenerator {
public:
  explicit TermGenerator(unsigned seed) : random_(seed) {}

  // The operator budget set here is shared by all nested calls. The outermost expression goes on
  // until it is used up, so a term has at least one operator.
  QString Make() {
    operatorsLeft_ = Pick(1, 12);
    QString term = Expression(0);
    return term;
  }

private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  QString Number(bool divisor) {
    static const char *const kDecimals[] = {"0,5", "1,5", "2,5", "0,25", "1,2", "3,75"};
    // Apart from 3, dividing by these brings in only factors 2 and 5, so a dividend that ends
    // gives a quotient that ends. The index ranges below must match the array lengths.
    static const char *const kDivisors[] = {"1", "2", "4", "5", "8", "10", "3", "0,5", "2,5", "20"};
    if (divisor && Pick(0, 3) > 0) {
      return kDivisors[Pick(0, 9)];
    }
    if (Pick(0, 5) == 0) {
      return kDecimals[Pick(0, 5)];
    }
    // Zero is never drawn as a literal; zero divisors come from brackets that work out to zero.
    return QString::number(Pick(1, 20));
  }

  QString Operand(int depth, bool divisor) {
    const int roll = Pick(0, 9);
    if (depth < 3 && operatorsLeft_ > 0 && roll < 3) {
      return u'(' + Expression(depth + 1) + u')';
    }
    if (roll == 3) {
      // A negative number needs its brackets, because the check refuses two operators in a row, as
      // in 3:-4.
      return QStringLiteral("(-") + Number(divisor) + u')';
    }
    if (roll == 4 && divisor && operatorsLeft_ > 0) {
      --operatorsLeft_;
      const QString minuend = Number(false);
      const QString subtrahend = Pick(0, 1) == 0 ? minuend : Number(false); // often a zero divisor
      return u'(' + minuend + u'-' + subtrahend + u')';
    }
    return Number(divisor);
  }

  QString Expression(int depth) {
    QString text = Operand(depth, false);
    const int wanted = depth == 0 ? operatorsLeft_ : Pick(1, std::max(1, std::min(3, operatorsLeft_)));
    // Operands spend operators too, so the budget is tested again on each pass.
    for (int i = 0; i < wanted && operatorsLeft_ > 0; ++i) {
      static const char16_t kOperators[] = {u'+', u'-', u'·', u':'};
      const QChar op = kOperators[Pick(0, 3)];
      --operatorsLeft_;
      text += op;
      text += Operand(depth, op == u':');
    }
    return text;
  }

  std::mt19937 random_;
  int operatorsLeft_ = 0;
};

// Accepts an optional minus, digits and one comma; a second comma, another character or an empty
// rest clears ok. Normal makes trailing zeros irrelevant: 10,0 and 10 both become 10/1.
Fraction ParseResult(const QString &text, bool &ok) {
  QString digits = text;
  const bool negative = digits.startsWith(u'-');
  if (negative) {
    digits.remove(0, 1);
  }
  Wide num = 0;
  Wide den = 1;
  bool afterComma = false;
  ok = !digits.isEmpty();
  for (const QChar c : digits) {
    if (c == u',' && !afterComma) {
      afterComma = true;
    } else if (c.isDigit()) {
      num = num * 10 + (c.unicode() - u'0');
      den *= afterComma ? 10 : 1;
    } else {
      ok = false;
    }
  }
  return Normal(negative ? -num : num, den, false);
}

// Sorts each term by what the reference and the engine found: exact zero divisor, refusal, rounded
// result or exact result. The counters show at the end that three of these branches were really
// reached.
TEST(TermProperty, RandomTermsGiveTheExactResultOfAReferenceEvaluation) {
  constexpr unsigned kSeed = 20261214;
  constexpr int kTerms = 3000;
  TermGenerator generator(kSeed);
  int comparedExactly = 0;
  int zeroes = 0;
  int rounded = 0;
  for (int round = 0; round < kTerms; ++round) {
    const QString term = generator.Make();
    if (term.size() > kMaxTermLength) {
      continue;
    }
    SCOPED_TRACE(term.toStdString());
    Verdict verdict;
    Reference reference(term);
    const Value expected = reference.Evaluate(verdict);

    termtest::StartInResultBox();
    const termtest::CheckRun run = termtest::RunCheck(term);
    const bool exactPath = !verdict.NonTerminating;

    if (exactPath && verdict.ZeroDivisor) {
      EXPECT_EQ(run.Result, 1);
      EXPECT_EQ(run.Messages, QStringList{"Durch 0 kann man nicht teilen!"});
      ++zeroes;
      continue;
    }
    if (run.Result == 1) {
      // Only a zero divisor met through a rounded quotient or numbers too big may refuse.
      ASSERT_EQ(run.Messages.size(), 1);
      const bool tooBig = run.Code == TermNumbersTooBig;
      // With 2:3 rounded to 0,67, a divisor (2:3-0,67) can be zero for the engine while the
      // reference still has -1/300.
      const bool roundedIntoZero = run.Code == TermZeroDivisor && verdict.NonTerminating;
      EXPECT_TRUE((tooBig && verdict.MayOverflow) || roundedIntoZero || (tooBig && verdict.NonTerminating))
          << run.Messages.join(" ").toStdString();
      continue;
    }
    const TermStep final = termtest::LastRecordOfType(StepTypeFinalResult);
    const bool marked = final.StepNote.contains(QString::fromUtf8("ungefähr"));
    if (!exactPath) {
      // The rounding rule is not modelled by the reference, so only the wording "ungefähr" is
      // demanded and not the digits.
      EXPECT_TRUE(marked) << final.StepText.toStdString();
      ++rounded;
      continue;
    }
    EXPECT_FALSE(marked);
    bool ok = false;
    const Fraction got = ParseResult(final.StepText, ok);
    ASSERT_TRUE(ok) << final.StepText.toStdString();
    EXPECT_TRUE(got.Num == expected.Exact.Num && got.Den == expected.Exact.Den)
        << "engine " << final.StepText.toStdString();
    ++comparedExactly;
  }
  // Every kind of outcome was met, and the exact comparison ran for most terms.
  EXPECT_GT(comparedExactly, kTerms / 2);
  EXPECT_GT(zeroes, 0);
  EXPECT_GT(rounded, 0);
}

} // namespace
