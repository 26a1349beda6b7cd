#include "forms/CBoKRzdPrijemWiz.h"

#include "ProhlaseniFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Values January to December of a mask given as month ranges (1 to 12) with their value.
Mesice rozsah(std::initializer_list<std::array<int, 3>> useky)
{
    Mesice m{};
    for (const auto& [od, do_, hodnota] : useky)
        for (int i = od; i <= do_; ++i)
            m[i - 1] = hodnota;
    return m;
}

qint32 maska(const Mesice& m)
{
    qint32 vysledek = 0;
    for (int i = 0; i < 12; ++i)
        vysledek = SetMesicniPriznak(vysledek, i + 1, m[i]);
    return vysledek;
}

class RzdPrijemWizTest : public ProhlaseniTest
{
protected:
    // The clerk picks a month (0 January) in the from-month or to-month combo box.
    static int vybratMesic(CBoKRzdPrijemWiz& w, bool od, int mesic)
    {
        CAoKontrolaPrvek prvek(od ? CBoKRzdPrijemWiz::kIdMesicOd : CBoKRzdPrijemWiz::kIdMesicDo);
        for (int m = 0; m < 12; ++m) {
            prvek.m_polozky.append(QString::number(m));
            prvek.m_data.append(m);
        }
        prvek.m_nIndex = mesic;
        return od ? w.OnMesicOd(CAoKontrolaData::kSmerSave, prvek, 53, KontrolaPole(&w.m_nMesicOd))
                  : w.OnMesicDo(CAoKontrolaData::kSmerSave, prvek, 53, KontrolaPole(&w.m_nMesicDo));
    }

    Mesice polozka(const CBoKRzdPrijemWiz& w, quint16 kod)
    {
        const CAoDanRok* rok = w.GetRok();
        for (const CAoProhlaseniPolozka& p : rok->polozky)
            if (p.kod == kod)
                return mesice(p.obdobi);
        return Mesice{};
    }

    // A record of another payer as the data exchange makes it: amounts and months, no entry.
    CBoMzdyStroj::DanRokPos cizi(quint16 rok, qint32 obdobi)
    {
        CBoPrijemPlatce u;
        u.platce = QStringLiteral("Stavby s.r.o.");
        u.obdobi = obdobi;
        quint8 cislo = 0;
        EXPECT_EQ(stroj().AddPrijemPlatce(cislo, rok, u, false, false), 0);
        return stroj().FindDanRokPlatcePos(rok, cislo);
    }
};

// Tax bases: from 2008 premiums are added to the income, before 2008 subtracted (1000 Kč and
// 340,50 Kč: 1340,50 and 659,50). Allowances by year: two children of 2004, one in all twelve
// months and one with the card in three, 12 × 2130 + 3 × 2 × 2130 = 38340; two schools claiming
// January to March and March to April count March once, 4 × 950 = 3800 (2003 and 2004 alike);
// invalidity of the first degree for two months 2 × 595 = 1190; nothing from 2006.
TEST_F(RzdPrijemWizTest, TaxBasesAndAllowancesFollowTheYear)
{
    const struct
    {
        quint16 rok;
        double zaklad;
        qint32 deti;
        qint32 studium;
        qint32 invalidita;
    } pripady[] = {{2008, 1340.50, 0, 0, 0},
                   {2007, 659.50, 0, 0, 0},
                   {2004, 659.50, 38340, 4 * 950, 2 * 595},
                   // 2003: the second child has value 1 in nine months and 2 in three.
                   {2003, 659.50, 12 * 1960 + 9 * 1960 + 3 * 2 * 1960, 4 * 950, 2 * 595}};
    for (const auto& p : pripady) {
        const auto pos = cizi(p.rok, maska(rozsah({{1, 12, 1}})));
        pos->zal_prijem = 1000;
        pos->zal_pojistne = 34050;
        pos->AddPolozka({CBoKRzdPrijemWiz::kDite, 1, 1, maska(rozsah({{1, 12, 1}}))});
        pos->AddPolozka({CBoKRzdPrijemWiz::kDite, 2, 2,
                         maska(rozsah({{1, 12, p.rok == 2003 ? 1 : 0}, {4, 6, 2}}))});
        pos->AddPolozka({CBoKRzdPrijemWiz::kStudium, 1, 3, maska(rozsah({{1, 3, 1}}))});
        pos->AddPolozka({CBoKRzdPrijemWiz::kStudium, 2, 4, maska(rozsah({{3, 4, 1}}))});
        pos->AddPolozka({CBoKRzdPrijemWiz::kInvalidita, 1, 0, maska(rozsah({{5, 6, 1}}))});
        CBoKRzdPrijemWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.InitFromRecord(stroj(), pos);
        w.AfterLoad();
        EXPECT_DOUBLE_EQ(w.m_dZalZaklad, p.zaklad) << p.rok;
        if (p.rok >= 2006) {
            EXPECT_EQ(w.m_nCastkaDeti + w.m_nCastkaStudium + w.m_nCastkaInvalidita, 0) << p.rok;
            continue;
        }
        EXPECT_EQ(w.m_nCastkaDeti, p.deti) << p.rok;
        EXPECT_EQ(w.m_nCastkaStudium, p.studium) << p.rok;
        EXPECT_EQ(w.m_nCastkaInvalidita, p.invalidita) << p.rok;
        EXPECT_EQ(w.GetPocetDeti(), 2u);
        EXPECT_EQ(w.GetObrazek(5), CBoKRzdPrijemWiz::kObrazekOprava);
        EXPECT_EQ(w.GetObrazek(7), CBoKRzdPrijemWiz::kObrazekNova);
        EXPECT_EQ(w.GetObrazek(8), CBoKRzdPrijemWiz::kObrazekOprava);
        EXPECT_EQ(w.GetObrazek(9), CBoKRzdPrijemWiz::kObrazekOprava);
    }
}

// A new payer of 2009 (its months are not tidied by the current year's rules): March to June makes
// the income months and a signed declaration there; widening to September copies June's value;
// moving the start to May trims every entry; a start after the end leaves one month, declared but
// not signed. Cancelling removes the record never confirmed.
TEST_F(RzdPrijemWizTest, TheMonthRangeKeepsTheDeclarationAndEntriesInStep)
{
    CBoKRzdPrijemWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNew(stroj(), 2009);
    ASSERT_NE(w.GetRok(), nullptr);
    EXPECT_GE(w.m_cPlatce, CAoDanRok::kPrvniJinyPlatce);
    w.AfterLoad();
    ASSERT_NE(w.GetPolozka(0), nullptr);

    EXPECT_EQ(vybratMesic(w, true, 2), 0);
    EXPECT_EQ(w.m_nObdobi, 0);
    EXPECT_EQ(vybratMesic(w, false, 5), 0);
    EXPECT_EQ(mesice(w.m_nObdobi), rozsah({{3, 6, 1}}));
    EXPECT_EQ(polozka(w, 1), rozsah({{3, 6, 2}}));

    w.SetEditorMesicu([](qint32, qint32 nabidka, quint8 hodnota) -> std::optional<qint32> {
        EXPECT_EQ(mesice(nabidka), rozsah({{3, 6, 2}}));
        EXPECT_EQ(hodnota, 1);
        return maska(rozsah({{3, 6, 1}}));
    });
    EXPECT_TRUE(w.EditMesice(2, CBoKRzdPrijemWiz::kInvalidita));
    EXPECT_EQ(polozka(w, CBoKRzdPrijemWiz::kInvalidita), rozsah({{3, 6, 1}}));

    vybratMesic(w, false, 8);
    EXPECT_EQ(mesice(w.m_nObdobi), rozsah({{3, 9, 1}}));
    EXPECT_EQ(polozka(w, 1), rozsah({{3, 9, 2}}));
    vybratMesic(w, true, 4);
    EXPECT_EQ(polozka(w, 1), rozsah({{5, 9, 2}}));
    EXPECT_EQ(polozka(w, CBoKRzdPrijemWiz::kInvalidita), rozsah({{5, 6, 1}}));
    vybratMesic(w, true, 10);
    EXPECT_EQ(w.m_nMesicDo, 10);
    EXPECT_EQ(mesice(w.m_nObdobi), rozsah({{11, 11, 1}}));
    EXPECT_EQ(polozka(w, 1), rozsah({{11, 11, 1}}));
    EXPECT_EQ(polozka(w, CBoKRzdPrijemWiz::kInvalidita), Mesice{});

    const quint8 platce = w.m_cPlatce;
    EXPECT_EQ(w.ClearResults(), 0);
    EXPECT_EQ(stroj().GetDanRokPlatce(2009, platce), nullptr);
}

// A record that the data exchange made without its declaration entry gets one when the months
// change, instead of failing. Confirmed, the header is stored (premiums in hundredths); a
// later cancel trims the entries back to the stored months; a read-only controller writes
// nothing.
TEST_F(RzdPrijemWizTest, ARecordWithoutItsDeclarationGetsOneAndIsSaved)
{
    const auto pos = cizi(2010, maska(rozsah({{1, 6, 1}})));
    CBoKRzdPrijemWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromRecord(stroj(), pos);
    w.AfterLoad();
    EXPECT_EQ(w.m_nMesicOd, 0);
    EXPECT_EQ(w.m_nMesicDo, 5);
    EXPECT_EQ(w.GetPolozka(0), nullptr);
    EXPECT_EQ(vybratMesic(w, false, 8), 0);
    EXPECT_EQ(polozka(w, 1), rozsah({{7, 9, 0}}));
    ASSERT_NE(w.GetPolozka(0), nullptr);

    w.m_strDic = QStringLiteral("CZ12345678");
    w.m_nZalPrijem = 150000;
    w.m_dZalPojistne = 18750.5;
    w.m_nZaloha = 21000;
    ASSERT_EQ(w.Validate(1), 0);
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(pos->dic_platce, QStringLiteral("CZ12345678"));
    EXPECT_EQ(pos->zal_prijem, 150000);
    EXPECT_EQ(pos->zal_pojistne, 1875050);
    EXPECT_EQ(pos->zaloha, 21000);
    EXPECT_EQ(mesice(pos->obdobi), rozsah({{1, 9, 1}}));

    CBoKRzdPrijemWiz dalsi(nullptr, 0, ParamKontextu(casovyStav));
    dalsi.InitFromRecord(stroj(), pos);
    dalsi.AfterLoad();
    dalsi.SetEditorMesicu([](qint32, qint32, quint8) -> std::optional<qint32> {
        return maska(rozsah({{1, 9, 2}}));
    });
    EXPECT_TRUE(dalsi.EditMesice(0, CBoKRzdPrijemWiz::kProhlaseni));
    vybratMesic(dalsi, true, 3);
    EXPECT_EQ(polozka(dalsi, 1), rozsah({{4, 9, 2}}));
    dalsi.ClearResults();
    EXPECT_EQ(mesice(pos->FindPolozka(1)->obdobi), rozsah({{4, 9, 2}}));

    CBoKRzdPrijemWiz cteni(nullptr, 0, ParamKontextu(casovyStav));
    cteni.InitFromRecord(stroj(), pos);
    cteni.SetReadOnly(true);
    cteni.m_nZalPrijem = 1;
    EXPECT_EQ(vybratMesic(cteni, false, 11), 0);
    EXPECT_EQ(cteni.Save(1), 0);
    EXPECT_EQ(pos->zal_prijem, 150000);
    EXPECT_EQ(mesice(pos->obdobi), rozsah({{1, 9, 1}}));
}

// Children: the picker offers the children that the income does not claim yet; the member's
// dialog gives its months, stored as a child entry; months emptied remove it again. The
// window of three rows moves by the scroll codes within 0 to count - 2.
TEST_F(RzdPrijemWizTest, ChildrenArePickedStoredAndScrolled)
{
    const quint16 prvni = dite(QStringLiteral("Jan"));
    const quint16 druhe = dite(QStringLiteral("Eva"));
    const auto pos = cizi(2009, maska(rozsah({{1, 12, 1}})));
    pos->AddPolozka({CBoKRzdPrijemWiz::kProhlaseni, 0, 0, maska(rozsah({{1, 12, 2}}))});
    pos->AddPolozka({CBoKRzdPrijemWiz::kDite, 0, qint16(prvni), maska(rozsah({{1, 12, 1}}))});
    CBoKRzdPrijemWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitFromRecord(stroj(), pos);
    w.AfterLoad();
    EXPECT_EQ(w.m_astrRadek[0], QStringLiteral("Jan Novák"));
    QList<quint16> nabidnuto;
    w.SetVyberPrislusnika([&](quint16, const QList<quint16>& kandidati, quint16& vybrany) {
        nabidnuto = kandidati;
        vybrany = kandidati.front();
        return 6;
    });
    qint32 vracenaMaska = maska(rozsah({{3, 5, 2}}));
    w.SetEditorPrislusnika(
        [&](const CAoRodinaS* rodina, const CAoProhlaseniPolozka*, quint8, qint32 prohlaseni) {
            EXPECT_EQ(mesice(prohlaseni), rozsah({{1, 12, 2}}));
            return CBoKRzdPrijemWiz::Prislusnik{true, rodina ? rodina->cislo_prisl : quint16(0),
                                                vracenaMaska};
        });
    EXPECT_EQ(w.OnPolozkaPrislusnika(CBoKRzdPrijemWiz::kDite, 6), 0);
    EXPECT_EQ(nabidnuto, QList<quint16>({druhe}));
    ASSERT_NE(pos->FindPolozkaKod2(CBoKRzdPrijemWiz::kDite, qint16(druhe)), nullptr);
    EXPECT_EQ(mesice(pos->FindPolozkaKod2(CBoKRzdPrijemWiz::kDite, qint16(druhe))->obdobi),
              rozsah({{3, 5, 2}}));
    EXPECT_EQ(w.GetPocetDeti(), 2u);

    vracenaMaska = 0;
    w.OnPolozkaPrislusnika(CBoKRzdPrijemWiz::kDite, 6);
    EXPECT_EQ(pos->FindPolozkaKod2(CBoKRzdPrijemWiz::kDite, qint16(druhe)), nullptr);

    for (int i = 0; i < 3; ++i)
        pos->AddPolozka({CBoKRzdPrijemWiz::kDite, 0, qint16(100 + i), 0});
    w.AfterLoad();
    ASSERT_EQ(w.GetPocetDeti(), 4u);
    const struct
    {
        int kod;
        int pozice;
        quint32 posun;
    } kroky[] = {{CBoKRzdPrijemWiz::kRadekDolu, 0, 1},   {CBoKRzdPrijemWiz::kRadekDolu, 0, 2},
                 {CBoKRzdPrijemWiz::kRadekDolu, 0, 2},   {CBoKRzdPrijemWiz::kStranaNahoru, 0, 0},
                 {CBoKRzdPrijemWiz::kStranaDolu, 0, 2},  {CBoKRzdPrijemWiz::kTah, 1, 1},
                 {CBoKRzdPrijemWiz::kRadekNahoru, 0, 0}, {CBoKRzdPrijemWiz::kRadekNahoru, 0, 0}};
    for (const auto& k : kroky)
        EXPECT_EQ(w.ScrollDeti(k.kod, k.pozice), k.posun) << k.kod;
}

} // namespace
