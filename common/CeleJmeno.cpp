#include "common/CeleJmeno.h"

#include <QStringView>
#include <algorithm>

QString FormatTituly(const QString& titulPred, const QString& titulZa)
{
    const QString pred = titulPred.trimmed();
    const QString za = titulZa.trimmed();
    if (!pred.isEmpty() && !za.isEmpty())
        return pred + u", " + za;
    return pred + za;
}

QString FormatJmenoSTituly(const QString& prijmeni, const QString& jmeno, const QString& titulPred,
                           const QString& titulZa)
{
    // Written part after part into one text of its final size, without a trimmed copy of each
    // part or a text of the titles apart: every employee of a list or of a report run has one.
    const QStringView p = QStringView(prijmeni).trimmed();
    const QStringView j = QStringView(jmeno).trimmed();
    const QStringView pred = QStringView(titulPred).trimmed();
    const QStringView za = QStringView(titulZa).trimmed();
    const bool tituly = !pred.isEmpty() || !za.isEmpty();
    const bool carka = !pred.isEmpty() && !za.isEmpty();
    QString text(p.size() + 1 + j.size() + (tituly ? 1 : 0) + pred.size() + (carka ? 2 : 0) +
                     za.size(),
                 Qt::Uninitialized);
    QChar* kam = text.data();
    const auto psat = [&kam](QStringView cast) { kam = std::copy(cast.begin(), cast.end(), kam); };
    psat(p);
    *kam++ = u' ';
    psat(j);
    if (tituly)
        *kam++ = u' ';
    psat(pred);
    if (carka)
        psat(u", ");
    psat(za);
    return text;
}
