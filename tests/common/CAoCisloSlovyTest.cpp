/*
 * Checks the Czech wording of whole numbers, first in a table of raw results and then as readable
 * text. In the raw result a bar opens a word and an underscore marks a syllable break.
 */
#include "common/CAoCisloSlovy.h"

#include <gtest/gtest.h>

TEST(CAoCisloSlovyTest, NumbersInWords)
{
    struct Case
    {
        qint32 cislo;
        const char16_t* expected;
    };
    // Numbers outside 1 to 999999999 give an empty text. The wording of a hundred depends on its
    // surroundings: 100 and 120 begin with jed_no, but 121 and 1100 have a bare sto.
    const Case cases[] = {
        {0, u""},
        {-5, u""},
        {1000000000, u""},
        {1, u"|jed_na"},
        {2, u"|dvě"},
        {10, u"|de_set"},
        {19, u"|de_va_te_náct"},
        {22, u"|dva_cet|dva"},
        {100, u"|jed_no|sto"},
        {120, u"|jed_no|sto|dva_cet"},
        {121, u"|sto|dva_cet|jed_na"},
        {202, u"|dvě_stě|dva"},
        {1000, u"|je_den_ti_síc"},
        {1100, u"|je_den_ti_síc|sto"},
        {1234, u"|je_den_ti_síc|dvě_stě|tři_cet|čty_ři"},
        {2000, u"|dva_ti_sí_ce"},
        {5000, u"|pět_ti_síc"},
        {100000, u"|jed_no|sto_ti_síc"},
        {2000000, u"|dva_mi_li_ó_ny"},
        {3000000, u"|tři_mi_li_ó_ny"},
        {5000000, u"|pět_mi_li_ó_nů"},
        {1000001, u"|je_den_mi_li_ón|jed_na"},
        {999999999, u"|de_vět_set|de_va_de_sát|de_vět_mi_li_ó_nů|de_vět_set|de_va_de_sát|"
                    u"de_vět_ti_síc|de_vět_set|de_va_de_sát|de_vět"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.cislo);
        EXPECT_EQ(CAoCisloSlovy(item.cislo).Format(), QString::fromUtf16(item.expected));
    }
}

TEST(CAoCisloSlovyTest, PrintedFormReadsAsCzech)
{
    QString text = CAoCisloSlovy(1234).Format();
    text.remove(u'_');
    text.replace(u'|', u' ');
    // The leading space comes from the bar before the first word.
    EXPECT_EQ(text, u" jedentisíc dvěstě třicet čtyři");
}
