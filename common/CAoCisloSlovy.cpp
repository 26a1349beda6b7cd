/*
 * Spells a number from 1 to 999 999 999 in Czech words by cutting it into millions, thousands and
 * the rest. Format passes the groups to FormatTrojcisli, which picks words from kSlova by index
 * arithmetic, and then adds the noun for millions or thousands itself. The order of kSlova is
 * therefore bound to the constants and sums that index it.
 */
#include "common/CAoCisloSlovy.h"

#include <array>

namespace {

constexpr int kJeden = 43;
constexpr int kJedno = 44;
constexpr int kDve = 45;
constexpr int kSto = 29;
constexpr int kDvacet = 21;

// Indexes 0 to 19 are the numbers themselves, 21 to 28 the tens from 20 to 90, 29 to 37 the
// hundreds. The nouns at 38 to 42 start with "_" and are appended without "|", so they join the
// word before them.
const std::array<const char16_t*, 46> kSlova = {
    u"nu_la",     u"jed_na",       u"dva",         u"tři",          u"čty_ři",
    u"pět",       u"šest",         u"se_dm",       u"o_sm",         u"de_vět",
    u"de_set",    u"je_de_náct",   u"dva_náct",    u"tři_náct",     u"čtr_náct",
    u"pat_náct",  u"šest_náct",    u"se_dm_náct",  u"o_sm_náct",    u"de_va_te_náct",
    u"de_set",    u"dva_cet",      u"tři_cet",     u"čty_ři_cet",   u"pa_de_sát",
    u"še_de_sát", u"se_dm_de_sát", u"o_sm_de_sát", u"de_va_de_sát", u"sto",
    u"dvě_stě",   u"tři_sta",      u"čty_ři_sta",  u"pět_set",      u"šest_set",
    u"se_dm_set", u"o_sm_set",     u"de_vět_set",  u"_ti_sí_ce",    u"_ti_síc",
    u"_mi_li_ón", u"_mi_li_ó_ny",  u"_mi_li_ó_nů", u"je_den",       u"jed_no",
    u"dvě",
};

constexpr int kTisiceDveAzCtyri = 38;
constexpr int kTisic = 39;
constexpr int kMilion = 40;
constexpr int kMilionyDveAzCtyri = 41;
constexpr int kMilionu = 42;

// The word of a thousands or millions count: the singular for 1, a second form for 2 to 4.
int rad(int pocet, int jeden, int dveAzCtyri, int jinak)
{
    if (pocet == 1)
        return jeden;
    return pocet >= 2 && pocet <= 4 ? dveAzCtyri : jinak;
}

} // namespace

void CAoCisloSlovy::AppendSlovo(QString& text, int index, bool dve)
{
    text.append(u'|');
    text.append(QString::fromUtf16(kSlova[index == 2 && dve ? kDve : index]));
}

void CAoCisloSlovy::FormatTrojcisli(QString& text, int skupina, bool prvni, bool dve, bool jedna)
{
    if (jedna && skupina == 1) {
        AppendSlovo(text, kJeden, dve);
        return;
    }
    const int stovky = skupina / 100;
    if (stovky > 0) {
        // A leading 100 gives "|jed_no|sto", while 121 starts with "|sto" at once.
        if (prvni && stovky == 1 && skupina <= 120)
            AppendSlovo(text, kJedno, dve);
        AppendSlovo(text, stovky + kSto - 1, dve);
    }
    int zbytek = skupina % 100;
    if (zbytek == 0)
        return;
    if (zbytek >= 20) {
        // For 47 the index is 4 + 21 - 2 = 23, "čty_ři_cet"; the remaining 7 is appended at the
        // end.
        AppendSlovo(text, zbytek / 10 + kDvacet - 2, dve);
        zbytek = skupina % 10;
        if (zbytek == 0)
            return;
    }
    AppendSlovo(text, zbytek, dve);
}

QString CAoCisloSlovy::Format() const
{
    QString text;
    if (m_lCislo <= 0 || m_lCislo > 999'999'999)
        return text;
    bool prvni = true;
    const int miliony = m_lCislo / 1'000'000;
    if (miliony > 0) {
        FormatTrojcisli(text, miliony, prvni, false, true);
        text.append(
            QString::fromUtf16(kSlova[rad(miliony, kMilion, kMilionyDveAzCtyri, kMilionu)]));
        prvni = false;
    }
    const int tisice = m_lCislo / 1000 % 1000;
    if (tisice > 0) {
        FormatTrojcisli(text, tisice, prvni, false, true);
        // "tisíc" also for five and more; "tisíce" for two to four.
        text.append(QString::fromUtf16(kSlova[rad(tisice, kTisic, kTisiceDveAzCtyri, kTisic)]));
        prvni = false;
    }
    // Only the number 2 itself reads "dvě"; 102 ends in "dva". A rest of 0 appends nothing, so
    // 1000 stops after its noun.
    FormatTrojcisli(text, m_lCislo % 1000, prvni, m_lCislo == 2, false);
    return text;
}
