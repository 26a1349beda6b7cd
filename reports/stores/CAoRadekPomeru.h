#pragma once

// What the work tables of the social security administration's notices and register share:
// the keys of a row kept per employee and relation, its name line, the code of "no pension"
// and how the row's keys and texts go into the table.

#include <QString>
#include <QtGlobal>

// The pension type of a person who draws none.
inline constexpr qint16 kDuchodZadnyCSSZ = 818;

// The keys of a stored row and its name line.
struct CAoRadekPomeru
{
    qint32 pracovnik_id = 0;
    quint16 pomer_id = 0;
    QString uplne_jmeno;
};

// A text as a column of these tables keeps it: its first 255 characters.
inline QString TextRadkuPomeru(const QString& text)
{
    return text.left(255);
}

// The firm, the user, the employee, the relation and the name line of a row.
// `k` is the run's SestavyKontext.
template <class Pruchod, class Kontext>
void ZapsatKlicRadkuPomeru(Pruchod& p, const CAoRadekPomeru& r, const Kontext& k)
{
    p("firma_id", k.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", r.pracovnik_id);
    p("pomer_id", static_cast<qint16>(r.pomer_id));
    p("uplne_jmeno", TextRadkuPomeru(r.uplne_jmeno));
}
