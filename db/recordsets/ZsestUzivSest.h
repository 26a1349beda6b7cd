#pragma once

// The work table of the user reports' rows (ZSEST_UZIV_SEST), described once: the row's
// number, kind, employee and full name, then its cells t1 to t80.

#include "db/recordsets/CAoUzivSestRadek.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <type_traits>

struct VazbaUzivSest
{
    static constexpr const char* kTabulka = "ZSEST_UZIV_SEST";
    using Zapis = CAoUzivSestRadek;
    // The cells a row keeps; a row's further texts are not stored.
    static constexpr int kBunek = 80;
    // The columns before the cells.
    static constexpr int kHlava = 7;
    static constexpr std::array<const char*, kBunek> kBunky = {
        "t1",  "t2",  "t3",  "t4",  "t5",  "t6",  "t7",  "t8",  "t9",  "t10", "t11", "t12",
        "t13", "t14", "t15", "t16", "t17", "t18", "t19", "t20", "t21", "t22", "t23", "t24",
        "t25", "t26", "t27", "t28", "t29", "t30", "t31", "t32", "t33", "t34", "t35", "t36",
        "t37", "t38", "t39", "t40", "t41", "t42", "t43", "t44", "t45", "t46", "t47", "t48",
        "t49", "t50", "t51", "t52", "t53", "t54", "t55", "t56", "t57", "t58", "t59", "t60",
        "t61", "t62", "t63", "t64", "t65", "t66", "t67", "t68", "t69", "t70", "t71", "t72",
        "t73", "t74", "t75", "t76", "t77", "t78", "t79", "t80"};

    // Writes a row (a cell the row has no text for is empty) and reads one back (every cell).
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("cislo_radku"), z.cislo_radku);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Byte("typ_radku"), z.typ_radku);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        Zsest::Upraveny(p, Zsest::Short("kod_lst"), z.kod_lst,
                        [](quint16 kod) { return static_cast<qint16>(kod); });
        p(Zsest::Long("pracovnik_id"), z.pracovnik_id);
        Zsest::Zkraceny(p, Zsest::Text("uplne_jmeno", 255), z.uplne_jmeno);
        if constexpr (!std::is_const_v<std::remove_reference_t<Z>>)
            z.texty.resize(kBunek);
        for (std::size_t i = 0; i < kBunky.size(); ++i) {
            if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
                const QString text =
                    qsizetype(i) < z.texty.size() ? z.texty[qsizetype(i)] : QString();
                Zsest::Zkraceny(p, Zsest::Text(kBunky[i], 255), text);
            } else {
                Zsest::Zkraceny(p, Zsest::Text(kBunky[i], 255), z.texty[qsizetype(i)]);
            }
        }
    }
};
