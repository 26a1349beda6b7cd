#pragma once

// The work tables of the quarterly P1-04 statistics, each described once.

#include "common/TruncateText.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string>

// The rows of the quarterly P1-04 statistics: one per facility kind with a value per form row
// (ZSEST_P104) and one per tariff row with the sixteen grades (ZSEST_P104_TAR).
struct CAoP104Radek
{
    static constexpr std::size_t kPocetHodnot = 105;
    // The form rows in the table's column order ("r" and the code in four digits).
    static const std::array<quint16, kPocetHodnot>& Kody();

    qint16 druh_zar = 0;
    QString nazev_zar;
    std::array<qint32, kPocetHodnot> hodnoty{};
};

struct CAoP104TarRadek
{
    qint16 radek = 0;
    std::array<qint32, 16> stupne{};
};

struct VazbaP104
{
    static constexpr const char* kTabulka = "ZSEST_P104";
    using Zapis = CAoP104Radek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("druh_zar"), z.druh_zar);
        Zsest::Zkraceny(p, Zsest::Text("nazev_zar", 255), z.nazev_zar);
        for (std::size_t i = 0; i < CAoP104Radek::kPocetHodnot; ++i)
            p(Zsest::Long(Sloupce()[i].c_str()), z.hodnoty[i]);
    }
    // "r0201" and the like, in the order of the values.
    static const std::array<std::string, CAoP104Radek::kPocetHodnot>& Sloupce();
};

struct VazbaP104Tar
{
    static constexpr const char* kTabulka = "ZSEST_P104_TAR";
    using Zapis = CAoP104TarRadek;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("radek"), z.radek);
        for (std::size_t i = 0; i < z.stupne.size(); ++i)
            p(Zsest::Long(kStupne[i]), z.stupne[i]);
    }
    static constexpr const char* kStupne[16] = {
        "tt_stupen01", "tt_stupen02", "tt_stupen03", "tt_stupen04", "tt_stupen05", "tt_stupen06",
        "tt_stupen07", "tt_stupen08", "tt_stupen09", "tt_stupen10", "tt_stupen11", "tt_stupen12",
        "tt_stupen13", "tt_stupen14", "tt_stupen15", "tt_stupen16"};
};
