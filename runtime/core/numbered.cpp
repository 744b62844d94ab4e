/*
 * Keeps one process-wide handler and passes it each unknown number with the bare name of the
 * calling procedure.
 */
#include "runtime/core/numbered.h"

namespace runtime {

namespace {

std::function<void(const UnknownNumber &)> &Handler() {
  static std::function<void(const UnknownNumber &)> handler;
  return handler;
}

} // namespace

void SetUnknownNumberHandler(std::function<void(const UnknownNumber &)> handler) {
  Handler() = std::move(handler);
}

QString ProcedureName(const char *signature) {
  const QString text = QString::fromLatin1(signature);
  const qsizetype open = text.indexOf(QLatin1Char('('));
  const QString head = open < 0 ? text : text.left(open);
  // The later of the last ':' and the last ' ' ends the qualifiers; with neither, both are -1 and
  // the name starts at 0.
  const qsizetype start = std::max(head.lastIndexOf(QLatin1Char(':')), head.lastIndexOf(QLatin1Char(' ')));
  return head.mid(start + 1);
}

void ReportUnknownNumber(const char *kind, int number, CallSite where) {
  if (Handler()) {
    Handler()({QString::fromLatin1(kind), number, ProcedureName(where.function_name())});
  }
}

} // namespace runtime
