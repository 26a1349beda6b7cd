/*
 * Supports text-file imports with date filtering, result logging and the line format itself. A raw
 * line is split into unescaped fields, a record's date can be tested against the import's range,
 * and the outcome goes to the caller's log as OK, warning or error lines. The functions share no
 * state; splitting and escaping must change together, since each relies on the other's escapes.
 */
#include "views/ParamImportLog.h"

#include "common/CAoObdobi.h"
#include "forms/CAoImportLog.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QFileInfo>

QString CestaImportLogu(const QString& vstup)
{
    // Only the last suffix is replaced: "data.2.txt" gives "data.2.log".
    const QFileInfo info(vstup);
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".log");
}

bool JeDatumImportu(const COleDateTime& datum, const CAoObdobi& aktualni, const COleDateTime& od,
                    const COleDateTime& doDatum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return false;
    // Counting in months makes periods comparable across a year's end: December 2023 is 24288,
    // January 2024 is 24289.
    const int obdobi = datum.GetYear() * 12 + datum.GetMonth();
    const int aktualniObdobi = aktualni.rok * 12 + aktualni.mesic;
    // Each end falls back on its own, so with only a "from" date, dates after the current month
    // still fail below.
    if (od.GetStatus() == COleDateTime::valid ? od > datum : obdobi < aktualniObdobi)
        return false;
    if (doDatum.GetStatus() == COleDateTime::valid ? doDatum < datum : obdobi > aktualniObdobi)
        return false;
    return true;
}

QString TextVysledku(int kod, const QString& argument)
{
    return platform::formatPrintf(platform::tr(kod), {argument});
}

int ZapsatVysledekImportu(CAoImportLog& log, int kod, const QString& radek, const QString& argument)
{
    if (kod == 0) {
        log.WriteOk(radek);
        return 0;
    }
    // Any other nonzero code, 14999 included, is logged as an error.
    const bool varovani = kod >= 10000 && kod <= 14998;
    const QString zprava = TextVysledku(kod, argument);
    if (varovani) {
        log.WriteVarovani(zprava);
        if (!radek.isEmpty())
            log.WriteVarovani(radek);
    } else {
        log.WriteChyba(zprava);
        if (!radek.isEmpty())
            log.WriteChyba(radek);
    }
    return kod;
}

QStringList RozdelitVetu(const QString& radek)
{
    QStringList pole;
    QString aktualni;
    bool escape = false;
    bool otevrene = false;
    for (const QChar znak : radek) {
        if (escape) {
            if (znak == u'r')
                aktualni += u'\r';
            else if (znak == u'n')
                aktualni += u'\n';
            else
                aktualni += znak;
            escape = false;
            continue;
        }
        if (znak == u'\\') {
            escape = true;
            otevrene = true;
        } else if (znak == u'|') {
            pole.append(aktualni);
            aktualni.clear();
            otevrene = false;
        } else {
            aktualni += znak;
            otevrene = true;
        }
    }
    // Text after the last separator still counts as a field: "a|b" and "a|b|" both give two, "a||"
    // gives "a" and an empty one, an empty line none.
    if (otevrene)
        pole.append(aktualni);
    return pole;
}

QString EscapovatPole(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar znak : text) {
        if (znak == u'\\' || znak == u'|')
            vysledek += u'\\';
        if (znak == u'\r')
            vysledek += QStringLiteral("\\r");
        else if (znak == u'\n')
            vysledek += QStringLiteral("\\n");
        else
            vysledek += znak;
    }
    return vysledek;
}
