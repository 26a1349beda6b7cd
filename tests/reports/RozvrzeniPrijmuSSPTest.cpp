// The income confirmations against their layouts: the confirmation for the state social
// support, the one for a loan and the one with the yearly income table, made by their sources
// from the March 2010 the program computed and stored for Petr Dvořák of "Firma s.r.o."
// (Brno, Nádražní 12, IČ 123456), where and in which font the print device draws every text
// of the first block.
//
// March 2010: gross 20 000, net 20 000 - 1 300 - 900 - (4 020 - 2 070) = 15 850, no sickness
// benefits, no variable components, no compensation.

#include "PotvrzeniFixture.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestCistProUvery.h"
#include "reports/CBoSestPrijmySSP.h"
#include "reports/CBoSestPrijmySSPnbu.h"
#include "reports/CBoZdrojCistMProUvery.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/CBoZdrojPrijmySSPnbu.h"
#include "reports/CBoZdrojeTovarna.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniPrijmuSSPTest : public PotvrzeniFixture
{
protected:
    void SetUp() override
    {
        PotvrzeniFixture::SetUp();
        // The firm's own organisation, the only one of its kind: the mother's record of the
        // other certificates goes first.
        m_stav->AddTransRef();
        m_data.DeleteOrganizace(1, kMatka);
        m_stav->CommitTrans();
        ASSERT_NO_FATAL_FAILURE(firmaSeSidlem());
        definujSrazky();
        odchazejici();
    }

    // The report's definition with its list parameters, run over March 2010 by the sources
    // of the factory.
    void spustit(quint16 kod, quint16 kodData, const QString& parametry,
                 const CBoZdrojeTovarna& tovarna)
    {
        definiceTexty(kod, kodData, parametry, QString());
        spustitZTovarny(kod, tovarna);
    }

    // The first page of the report as the print device draws it; the differences from the
    // table moved to the drawing area's corner that the page's header sets.
    QStringList rozdily(CBoSestava& s, std::vector<Text> tabulka,
                        std::vector<CAoTistenyText>* nakreslene = nullptr)
    {
        CAoTiskInfo info;
        const std::vector<CAoTistenyText> texty =
            rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
                s.SetPrint(&device);
                EXPECT_EQ(s.PreparePages(1), 1);
                info.m_nCurPage = 1;
                s.DrawPage(info);
                s.SetPrint(nullptr);
            });
        rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
        if (nakreslene)
            *nakreslene = texty;
        return rozvrzeni_formulare::Rozdily(texty, tabulka);
    }

    // The definition's parameters as the run hands them to the form: made on 13 April 2010,
    // settled on 12 April.
    static CAoSestParam param(quint16 kod, const QString& parametry)
    {
        CAoSestParam p;
        p.druh = kod;
        p.obdobiOd = p.obdobiDo = CAoObdobi(3, 2010);
        p.lst_param = parametry;
        p.vytvor_dat = InitDatum(2010, 4, 13);
        p.vyuct_dat = InitDatum(2010, 4, 12);
        return p;
    }
};

// The monthly confirmation for the state social support, three blocks a page, dated by the
// first parameter's second line: the first block from line 0, the firm in 8 points, the
// title and the attachment's line bold 9 centred on 915, from the period line on 9 points;
// lines 5 mm apart. Paid out with the settlement on 12 April; the firm pays no benefits
// itself, so the note on the office.
TEST_F(RozvrzeniPrijmuSSPTest, TheConfirmationForTheStateSocialSupport)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePrijmySSP(tovarna, nullptr);
    const QString parametry = QStringLiteral("\n1.4.2010\n");
    spustit(48, CBoZdrojPrijmySSPmes::kKodData, parametry, tovarna);
    CBoSestPrijSSPmes sestava(48, &m_sestavy, param(48, parametry));
    const QByteArray obdobi = QStringLiteral("datum výplaty příjmů: %1 ")
                                  .arg(FormatDatum(InitDatum(2010, 4, 12)))
                                  .toUtf8();
    const QStringList r = rozdily(
        sestava, {
                     {"Firma s.r.o.", 0, 0, L, 8, false},
                     {"IČ: 123456", 0, -50, L, 8, false},
                     {"POTVRZENÍ PŘÍJMŮ", 915, -50, C, 9, true},
                     {"Nádražní 12", 0, -100, L, 8, false},
                     {"Příloha k žádosti o dávky sociální podpory", 915, -100, C, 9, true},
                     {"Brno", 0, -150, L, 8, false},
                     {obdobi.constData(), 915, -200, C, 9, false},
                     {"Příjmení:", 0, -250, L, 9, false},
                     {"Dvořák", 250, -250, L, 9, false},
                     {"Jméno:", 1000, -250, L, 9, false},
                     {"Petr", 1150, -250, L, 9, false},
                     {"Titul:", 1500, -250, L, 9, false},
                     {"Rodné příjmení:", 0, -300, L, 9, false},
                     {"rod.č:", 1000, -300, L, 9, false},
                     {"700101/1234", 1150, -300, L, 9, false},
                     {"1.", 0, -350, L, 9, false},
                     {"Příjmy ze závislé činnosti a funkční požitky, snížené o odvedené pojistné a "
                      "zálohy na daň:",
                      150, -350, L, 9, false},
                     {"15 850", 1830, -350, R, 9, false},
                     {"2.", 0, -400, L, 9, false},
                     {"Peněžité dávky nemocenského pojištění (péče) a důchodového zabezpečení s "
                      "výjimkou zvýšení ",
                      150, -400, L, 9, false},
                     {"důchodu pro bezmocnost, včetně takových dávek vyplacených v zahraničí:", 150,
                      -450, L, 9, false},
                     {"0", 1830, -450, R, 9, false},
                     {"Poznámka: plátcem nemocenských dávek je správa sociálního zabezpečení", 0,
                      -500, L, 9, false},
                     {"Zúčtování provedl:", 0, -550, L, 9, false},
                     {"Datum : 1.4.2010", 1830, -550, R, 9, false},
                     {"Telefon :", 0, -600, L, 9, false},
                 });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

// Without a date in the definition the confirmation bears the day the report was made (13
// April 2010, in the program's date form " 4" for April), also when it is printed on another
// day.
TEST_F(RozvrzeniPrijmuSSPTest, WithoutADateTheConfirmationBearsTheDayOfTheReport)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePrijmySSP(tovarna, nullptr);
    spustit(48, CBoZdrojPrijmySSPmes::kKodData, QString(), tovarna);
    CBoSestPrijSSPmes sestava(48, &m_sestavy, param(48, QString()));
    const QStringList r = rozdily(sestava, {
                                               {"Zúčtování provedl:", 0, -550, L, 9, false},
                                               {"Datum : 13. 4.2010", 1830, -550, R, 9, false},
                                           });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

// The confirmation for a loan: its block two lines down, the firm in 8 points, the title and
// the attachment's line bold 9 from 700, the period and everything below it in 9 points.
TEST_F(RozvrzeniPrijmuSSPTest, TheConfirmationForALoan)
{
    VolbaBrezna volba;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojCistMProUvery(tovarna, &volba);
    spustit(27, CBoZdrojCistMProUvery::kKodData, QString(), tovarna);
    CBoSestCistProUvery sestava(27, &m_sestavy, param(27, QString()));
    const QByteArray datum =
        (QStringLiteral("Datum : ") + FormatDatum(InitDatum(2010, 4, 13))).toUtf8();
    const QStringList r = rozdily(
        sestava,
        {
            {"Firma s.r.o.", 0, -100, L, 8, false},
            {"POTVRZENÍ O PRŮMĚRNÉM ČISTÉM VÝDĚLKU", 700, -100, L, 9, true},
            {"Nádražní 12", 0, -150, L, 8, false},
            {"Příloha k žádosti o půjčku, úvěr", 700, -150, L, 9, true},
            {"Brno", 0, -200, L, 8, false},
            {"OBDOBÍ: Březen 2010", 700, -250, L, 9, false},
            {"Příjmení:", 0, -300, L, 9, false},
            {"Dvořák", 250, -300, L, 9, false},
            {"Jméno:", 1000, -300, L, 9, false},
            {"Petr", 1150, -300, L, 9, false},
            {"Titul:", 1500, -300, L, 9, false},
            {"Rodné příjmení:", 0, -350, L, 9, false},
            {"rod.č:", 1000, -350, L, 9, false},
            {"700101/1234", 1150, -350, L, 9, false},
            {"Průměrný čistý měsíční výdělek v rozhodném období (  1. 3.2010  -  31. 3.2010 ) "
             "činil:",
             0, -400, L, 9, false},
            {"15 850", 1830, -400, R, 9, false},
            {"Z toho pohyblivé složky (hrubé):", 0, -450, L, 9, false},
            {"0", 1830, -450, R, 9, false},
            {"Zúčtování provedl:", 0, -550, L, 9, false},
            {datum.constData(), 1830, -550, R, 9, false},
            {"Telefon :", 0, -600, L, 9, false},
        });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

// The confirmation with the yearly income table, one employee on the page: the firm and its
// seat in bold 10 from 100, the place and date right at 1700, the name and birth number after
// their bold 9 captions from 300, the table's captions and its line of 2010 in 9 points, and
// the payroll office's signature at line 22. "Rodné číslo:" keeps before its value, in the
// narrow face where this device's font would run it into it.
TEST_F(RozvrzeniPrijmuSSPTest, TheConfirmationWithTheYearlyTable)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojPrijmySSPnbu(tovarna);
    const QString parametry = QStringLiteral("\n1.4.2010\n");
    spustit(47, CBoZdrojPrijmySSPnbu::kKodData, parametry, tovarna);
    CBoSestPrijmySSPnbu sestava(47, &m_sestavy, param(47, parametry));
    std::vector<CAoTistenyText> texty;
    QStringList r = rozdily(sestava,
                            {
                                {"Firma s.r.o.", 100, 0, L, 10, true},
                                {"Nádražní 12; Brno", 100, -50, L, 10, true},
                                {"Brno dne    1.4.2010", 1700, -200, R, 9, false},
                                {"Jméno:", 100, -350, L, 9, true},
                                {"Dvořák Petr", 300, -350, L, 9, false},
                                {"Rodné číslo:", 100, -400, L, 9, true, false, kDoMista},
                                {"700101/1234", 300, -400, L, 9, false},
                                {"Období", 130, -500, L, 9, false},
                                {"Hrubý příjem", 380, -500, L, 9, false},
                                {"Čistý příjem", 630, -500, L, 9, false},
                                {"Nemoc.dávky", 880, -500, L, 9, false},
                                {"Náhrady za PN", 1130, -500, L, 9, false},
                                {"Náhrady ve valutě", 1380, -500, L, 9, false},
                                {"2010", 130, -550, L, 9, false},
                                {"20 000", 570, -550, R, 9, false},
                                {"15 850", 820, -550, R, 9, false},
                                {"0", 1070, -550, R, 9, false},
                                {"0", 1320, -550, R, 9, false},
                                {"Za mzdové oddělení:", 1100, -1100, L, 9, false},
                            },
                            &texty);
    const auto najit = [&texty](const QString& text) -> const CAoTistenyText* {
        for (const CAoTistenyText& t : texty)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    const CAoTistenyText* popis = najit(QStringLiteral("Rodné číslo:"));
    const CAoTistenyText* hodnota = najit(QStringLiteral("700101/1234"));
    ASSERT_TRUE(popis && hodnota);
    EXPECT_LT(popis->inkoust.right(), hodnota->uchyt.x());
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
    // The string table also names this confirmation as the security office asks it.
    EXPECT_EQ(platform::tr(5356), QStringLiteral("Potvrzení příjmů - NBÚ"));
}

// Without a typed date the place line bears the day the report was made (13.4.2010 in this
// fixture), not the day it is printed.
TEST_F(RozvrzeniPrijmuSSPTest, WithoutADateTheYearlyTableBearsTheDayOfTheReport)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojPrijmySSPnbu(tovarna);
    const QString parametry = QStringLiteral("\n\n");
    spustit(47, CBoZdrojPrijmySSPnbu::kKodData, parametry, tovarna);
    CBoSestPrijmySSPnbu sestava(47, &m_sestavy, param(47, parametry));
    const QStringList r = rozdily(sestava, {
                                               {"Brno dne    13. 4.2010", 1700, -200, R, 9, false},
                                           });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

} // namespace

// A second employee, Jan Bartoš, gives a second block three blocks to a page: in the
// confirmation for the state support it begins on line 19 (the first block's 13 lines, 4 more
// and 2 for the second block), in the one for a loan on line 16 (the first block's 12 lines
// and 2, then 2 more).
TEST_F(RozvrzeniPrijmuSSPTest, TheSecondBlockOfAPage)
{
    zamestnanec({"Bartoš", "Jan", "2", 30000});
    const QString parametry = QStringLiteral("\n1.4.2010\n");
    {
        CBoZdrojeTovarna tovarna;
        RegisterZdrojePrijmySSP(tovarna, nullptr);
        spustit(48, CBoZdrojPrijmySSPmes::kKodData, parametry, tovarna);
    }
    CBoSestPrijSSPmes mesicni(48, &m_sestavy, param(48, parametry));
    QStringList r = rozdily(mesicni, {
                                         {"Firma s.r.o.", 0, -950, L, 8, false},
                                         {"IČ: 123456", 0, -1000, L, 8, false},
                                         {"POTVRZENÍ PŘÍJMŮ", 915, -1000, C, 9, true},
                                         {"Příjmení:", 0, -1200, L, 9, false},
                                         {"Telefon :", 0, -1550, L, 9, false},
                                     });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();

    VolbaBrezna volba;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojCistMProUvery(tovarna, &volba);
    spustit(27, CBoZdrojCistMProUvery::kKodData, QString(), tovarna);
    CBoSestCistProUvery uvery(27, &m_sestavy, param(27, QString()));
    r = rozdily(uvery, {
                           {"Firma s.r.o.", 0, -800, L, 8, false},
                           {"POTVRZENÍ O PRŮMĚRNÉM ČISTÉM VÝDĚLKU", 700, -800, L, 9, true},
                           {"Příjmení:", 0, -1000, L, 9, false},
                           {"Telefon :", 0, -1300, L, 9, false},
                       });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

// With Jan Bartoš a second employee shares the page of the yearly table: his half from line
// 27 with the same header, captions and table, the signature of the upper half at line 22 and
// of the lower one at line 48.
TEST_F(RozvrzeniPrijmuSSPTest, TheLowerHalfOfTheYearlyTable)
{
    zamestnanec({"Bartoš", "Jan", "2", 30000});
    CBoZdrojeTovarna tovarna;
    RegisterZdrojPrijmySSPnbu(tovarna);
    const QString parametry = QStringLiteral("\n1.4.2010\n");
    spustit(47, CBoZdrojPrijmySSPnbu::kKodData, parametry, tovarna);
    CBoSestPrijmySSPnbu sestava(47, &m_sestavy, param(47, parametry));
    const QStringList r =
        rozdily(sestava, {
                             {"Firma s.r.o.", 100, -1350, L, 10, true},
                             {"Nádražní 12; Brno", 100, -1400, L, 10, true},
                             {"Brno dne    1.4.2010", 1700, -1550, R, 9, false},
                             {"Jméno:", 100, -1700, L, 9, true},
                             {"Rodné číslo:", 100, -1750, L, 9, true, false, kDoMista},
                             {"Období", 130, -1850, L, 9, false},
                             {"Náhrady ve valutě", 1380, -1850, L, 9, false},
                             {"Za mzdové oddělení:", 1100, -1100, L, 9, false},
                             {"Za mzdové oddělení:", 1100, -2400, L, 9, false},
                         });
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}
