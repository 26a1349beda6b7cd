/*
 * Looks up health insurers in the compiled string table and picks, by period, among entries that
 * share a code. FindCiselnikPolozka walks the ids in ascending order and has ParseCiselnikPolozka
 * split each text. The cancellation date handed back then decides whether the search stops or goes
 * on.
 */
#include "common/CiselnikPojistoven.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/StrToNumber.h"
#include "platform/StringTable.h"

#include <optional>

int ParseCiselnikPolozka(const CAoObdobi& obdobi, QStringView polozka, QString& text,
                         QString& zkratka, QString& kod3, COleDateTime& zruseno)
{
    const auto radky = polozka.split(u'\n');
    // Lines past the end read as empty, so a short item gives empty fields instead of an
    // out-of-range access.
    const auto radek = [&](qsizetype index) {
        return index < radky.size() ? radky[index] : QStringView();
    };
    kod3 = radek(0).first(qMin<qsizetype>(3, radek(0).size())).toString();
    zkratka = radek(2).toString();
    zruseno = InitDatumNull();
    text = radek(3).toString();
    if (!radek(1).isEmpty()) {
        SetDatumFromInt(zruseno, StrToLong(radek(1)));
        if (obdobi.IsAfter(GetObdobiDatumu(zruseno)))
            text = QStringLiteral("(zrušeno k %1) %2").arg(FormatDatum(zruseno), text);
    }
    return StrToLong(radek(0));
}

int FindCiselnikPolozka(const CAoObdobi& obdobi, QStringView kod3)
{
    int nalezeno = 0;
    for (int index = 0; index < kPocetPojistoven; ++index) {
        const std::optional<QString> polozka =
            platform::StringTables::compiled().find(kPrvniPojistovna + index);
        if (!polozka)
            continue;
        QString text;
        QString zkratka;
        QString kod;
        COleDateTime zruseno;
        ParseCiselnikPolozka(obdobi, *polozka, text, zkratka, kod, zruseno);
        if (kod != kod3)
            continue;
        // Stored before the date test, so when every match is already cancelled the last of them
        // is returned rather than 0.
        nalezeno = index;
        const CAoObdobi obdobiZruseni = GetObdobiDatumu(zruseno);
        if (!IsPlatneObdobi(obdobiZruseni) || !obdobi.IsAfter(obdobiZruseni))
            break;
    }
    return nalezeno;
}
