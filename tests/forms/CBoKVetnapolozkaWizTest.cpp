// The record-layout item controller without a window: its order checks, the label, constant
// and fixed-length rules, the format list, and what it writes into the item.

#include "forms/CBoKVetnapolozkaWiz.h"

#include "common/CZuFormat.h"
#include "forms/CAoKontrolaPrvek.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using VetnapolozkaW = CBoKVetnapolozkaWiz;

constexpr qint32 kMedium = 7;
constexpr qint32 kNavestiDatum = 17; // "Datum", a date (value kind 9) of collecting media

// A body item of a collecting medium: label 12, prefix "M:", CR LF and fixed length, column
// alignment 3 and export alignment 2 (flags 0x1 | 0x2 | 3 << 2 | 2 << 4 = 0x2F).
CAoVetnaPolozka vetnaPolozka()
{
    return CAoVetnaPolozka(40, kMedium, 2, 3, 12, 0x2F, 8, 25, 1, QStringLiteral("M:"),
                           QStringLiteral("Měna"), CAoVetnaPolozka::kSberneMedium);
}

// What a window's control hands the callback after the user changed it.
CAoKontrolaPrvek prvekText(const QString& text)
{
    CAoKontrolaPrvek prvek;
    prvek.m_text = text;
    return prvek;
}

CAoKontrolaPrvek prvekSeznam(qint32 data)
{
    CAoKontrolaPrvek prvek;
    prvek.m_polozky << QStringLiteral("x");
    prvek.m_data << data;
    prvek.m_nIndex = 0;
    return prvek;
}

CAoKontrolaPrvek prvekCheck(bool zaskrtnuto)
{
    CAoKontrolaPrvek prvek;
    prvek.m_nIndex = zaskrtnuto ? 1 : 0;
    return prvek;
}

TEST(VetnapolozkaWizTest, AnEditedItemIsReadIntoTheFields)
{
    CAoVetnaPolozka polozka = vetnaPolozka();
    VetnapolozkaW w(nullptr, 0, {});
    w.InitFromPolozka(polozka, 5);
    EXPECT_FALSE(w.IsNova());
    EXPECT_EQ(w.m_skupina, 2);
    EXPECT_EQ(w.m_poradi, 3);
    EXPECT_EQ(w.m_navestiKod, 12);
    // The format text of a label other than 1 is the prefix.
    EXPECT_EQ(w.m_prefix, "M:");
    EXPECT_EQ(w.m_konstanta, "");
    EXPECT_EQ(w.m_crLf, 1);
    EXPECT_EQ(w.m_pevnaDelka, 1);
    EXPECT_EQ(w.m_uvozovky, 0);
    EXPECT_EQ(w.m_zarovnaniSloupce, 3);
    EXPECT_EQ(w.m_zarovnaniExportu, 2);
    EXPECT_EQ(w.m_delka, 8);
    EXPECT_EQ(w.m_sirkaSloupce, 25);
    EXPECT_EQ(w.m_druhMedia, CAoVetnaPolozka::kSberneMedium);
    EXPECT_TRUE(w.m_obnovitFormaty);
    ASSERT_NE(w.GetNavesti(), nullptr);
    // Label 4 ("Číslo klienta") belongs to collecting media alone.
    EXPECT_NE(w.GetNavesti()->GetTypHodnoty(4), 0);

    // A constant item keeps its text in the constant.
    polozka.m_lNavesti = 1;
    polozka.m_sText = QStringLiteral("ABC");
    w.InitFromPolozka(polozka, 5);
    EXPECT_EQ(w.m_konstanta, "ABC");
    EXPECT_EQ(w.m_prefix, "");
}

TEST(VetnapolozkaWizTest, TheOrderNumberIsCheckedAgainstTheGroupAndCorrected)
{
    // A group of 4 items: a new item takes 1 to 5, an edited one 1 to 4.
    struct Pripad
    {
        bool nova;
        quint8 poradi;
        int kod;
        quint8 opraveno;
    };
    const Pripad pripady[] = {
        {true, 1, 0, 1},
        {true, 5, 0, 5},
        {true, 7, VetnapolozkaW::kChybaPoradiNova, 5},
        {true, 0, VetnapolozkaW::kChybaPoradi, 1},
        {false, 4, 0, 4},
        {false, 5, VetnapolozkaW::kChybaPoradiUpravena, 4},
        {false, 0, VetnapolozkaW::kChybaPoradi, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.nova << " " << int(p.poradi));
        CAoVetnaPolozka polozka = vetnaPolozka();
        VetnapolozkaW w(nullptr, 0, {});
        if (p.nova)
            w.InitNew(2, 5, kMedium, CAoVetnaPolozka::kSberneMedium);
        else
            w.InitFromPolozka(polozka, 5);
        w.m_navestiKod = 12;
        w.m_poradi = p.poradi;
        EXPECT_EQ(w.Validate(0), p.kod);
        EXPECT_EQ(w.m_poradi, p.opraveno);
    }
}

TEST(VetnapolozkaWizTest, TheLabelAndTheConstantAreCheckedFirst)
{
    VetnapolozkaW w(nullptr, 0, {});
    w.InitNew(1, 1, kMedium, CAoVetnaPolozka::kPlatebniMedium);
    // Order 0 would be faulty too, but the label is asked first.
    w.m_poradi = 0;
    EXPECT_EQ(w.Validate(0), VetnapolozkaW::kChybaNavesti);
    w.m_navestiKod = VetnapolozkaW::kNavestiKonstanta;
    EXPECT_EQ(w.Validate(0), VetnapolozkaW::kChybaKonstanta);
    w.m_konstanta = QStringLiteral("ABCDEFG");
    w.m_delka = 6;
    EXPECT_EQ(w.Validate(0), VetnapolozkaW::kChybaDelkaKonstanty);
    w.m_delka = 7;
    EXPECT_EQ(w.Validate(0), VetnapolozkaW::kChybaPoradi);
    EXPECT_EQ(w.Validate(0), 0);

    // A read-only form checks nothing.
    w.m_navestiKod = 0;
    w.SetReadOnly(true);
    EXPECT_EQ(w.Validate(0), 0);
}

TEST(VetnapolozkaWizTest, ChoosingAConstantClearsThePrefixAndTypingItSetsTheLength)
{
    CAoVetnaPolozka polozka = vetnaPolozka();
    VetnapolozkaW w(nullptr, 0, {});
    w.InitFromPolozka(polozka, 5);
    w.m_pevnaDelka = 0;
    w.m_delka = 0;
    w.m_obnovitFormaty = false;

    CAoKontrolaPrvek navesti = prvekSeznam(VetnapolozkaW::kNavestiKonstanta);
    w.OnNavestiChanged(VetnapolozkaW::kSmerSave, navesti, 53, &w.m_navestiKod);
    EXPECT_EQ(w.m_navestiKod, 1);
    EXPECT_EQ(w.m_prefix, "");
    EXPECT_EQ(w.m_pevnaDelka, 1);
    EXPECT_EQ(w.m_format, 0);
    EXPECT_TRUE(w.m_obnovitFormaty);

    CAoKontrolaPrvek konstanta = prvekText(QStringLiteral("ABCDEF"));
    w.OnKonstantaChanged(VetnapolozkaW::kSmerSave, konstanta, 1, &w.m_konstanta);
    EXPECT_EQ(w.m_konstanta, "ABCDEF");
    EXPECT_EQ(w.m_delka, 6);
    // A length already given stays.
    CAoKontrolaPrvek delsi = prvekText(QStringLiteral("ABCDEFGH"));
    w.OnKonstantaChanged(VetnapolozkaW::kSmerSave, delsi, 1, &w.m_konstanta);
    EXPECT_EQ(w.m_delka, 6);

    // Another label empties the constant; the empty item empties the prefix.
    CAoKontrolaPrvek datum = prvekSeznam(kNavestiDatum);
    w.OnNavestiChanged(VetnapolozkaW::kSmerSave, datum, 53, &w.m_navestiKod);
    EXPECT_EQ(w.m_konstanta, "");
    w.m_prefix = QStringLiteral("P");
    w.m_pevnaDelka = 0;
    CAoKontrolaPrvek prazdna = prvekSeznam(VetnapolozkaW::kNavestiPrazdna);
    w.OnNavestiChanged(VetnapolozkaW::kSmerSave, prazdna, 53, &w.m_navestiKod);
    EXPECT_EQ(w.m_prefix, "");
    EXPECT_EQ(w.m_konstanta, "");
    EXPECT_EQ(w.m_pevnaDelka, 1);

    // Loading the control into the window changes nothing.
    w.m_prefix = QStringLiteral("P");
    CAoKontrolaPrvek nacteni;
    w.OnNavestiChanged(VetnapolozkaW::kSmerLoad, nacteni, 53, &w.m_navestiKod);
    EXPECT_EQ(w.m_prefix, "P");
}

TEST(VetnapolozkaWizTest, FixedLengthOffAlignsTheExportWithSpacesOnTheRight)
{
    VetnapolozkaW w(nullptr, 0, {});
    w.InitNew(2, 1, kMedium, CAoVetnaPolozka::kUcetniMedium);
    w.m_zarovnaniExportu = 1;
    CAoKontrolaPrvek vypnuto = prvekCheck(false);
    w.OnPevnaDelkaChanged(VetnapolozkaW::kSmerSave, vypnuto, 80, &w.m_pevnaDelka);
    EXPECT_EQ(w.m_pevnaDelka, 0);
    EXPECT_EQ(w.m_zarovnaniExportu, VetnapolozkaW::kMezeryVpravo);

    // On again with an alignment chosen: it stays.
    w.m_zarovnaniExportu = 2;
    CAoKontrolaPrvek zapnuto = prvekCheck(true);
    w.OnPevnaDelkaChanged(VetnapolozkaW::kSmerSave, zapnuto, 80, &w.m_pevnaDelka);
    EXPECT_EQ(w.m_zarovnaniExportu, 2);

    // After load: a column width of 0 aligns the column left; a fixed-length item without an
    // export alignment gets spaces on the right.
    w.m_sirkaSloupce = 0;
    w.m_zarovnaniSloupce = 3;
    w.m_zarovnaniExportu = 0;
    w.AfterLoad();
    EXPECT_EQ(w.m_zarovnaniSloupce, 1);
    EXPECT_EQ(w.m_zarovnaniExportu, 3);
}

TEST(VetnapolozkaWizTest, TheFormatListFollowsTheLabelsValueKind)
{
    VetnapolozkaW w(nullptr, 0, {});
    w.InitNew(2, 1, kMedium, CAoVetnaPolozka::kSberneMedium);
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& format = okno.AddPrvek(VetnapolozkaW::kIdFormat);
    CAoKontrolaPrvek& navesti = okno.AddPrvek(VetnapolozkaW::kIdNavesti);
    CAoKontrolaPrvek& skupina = okno.AddPrvek(VetnapolozkaW::kIdSkupina);
    CAoKontrolaPrvek& export_ = okno.AddPrvek(VetnapolozkaW::kIdZarovnaniExportu);

    w.SetupControl(&okno, VetnapolozkaW::kIdSkupina, 54);
    EXPECT_EQ(skupina.m_polozky,
              QStringList({"Položka úvodní věty", "Položka běžné věty", "Pložka závěrečné věty"}));
    EXPECT_EQ(skupina.m_data, QList<qint32>({1, 2, 3}));
    w.SetupControl(&okno, VetnapolozkaW::kIdZarovnaniExportu, 53);
    ASSERT_EQ(export_.m_polozky.size(), 6);
    EXPECT_EQ(export_.m_polozky[2], "Mezery vpravo");
    EXPECT_EQ(export_.m_data[2], 3);
    EXPECT_EQ(export_.m_polozky[5], "Nula pro prázdné pole");

    // The labels of collecting media in ascending code order, with their texts.
    w.SetupControl(&okno, VetnapolozkaW::kIdNavesti, 53);
    ASSERT_FALSE(navesti.m_polozky.isEmpty());
    EXPECT_EQ(navesti.m_polozky[0], "Textová konstanta");
    EXPECT_EQ(navesti.m_data[0], 1);
    EXPECT_TRUE(std::is_sorted(navesti.m_data.begin(), navesti.m_data.end()));
    EXPECT_TRUE(navesti.m_data.contains(4));
    EXPECT_TRUE(navesti.m_data.contains(93));

    // The date label: the date formats of the catalogue, the first one chosen.
    CAoKontrolaPrvek datum = prvekSeznam(kNavestiDatum);
    w.OnNavestiChanged(VetnapolozkaW::kSmerSave, datum, 53, &w.m_navestiKod);
    w.SetupControl(&okno, VetnapolozkaW::kIdFormat, 53);
    CZuFormat katalog;
    QList<qint32> data;
    katalog.ZacniDruh(9);
    for (int kod = 0; katalog.DalsiFormat(kod);)
        data << kod;
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(format.m_data, data);
    EXPECT_EQ(format.m_polozky[0], katalog.GetNazevFormatu(data[0]));
    EXPECT_EQ(w.m_format, data[0]);
    EXPECT_FALSE(w.m_obnovitFormaty);
    // Without the refill flag the list stays as it is.
    w.m_navestiKod = 1;
    w.SetupControl(&okno, VetnapolozkaW::kIdFormat, 53);
    EXPECT_EQ(format.m_data, data);
}

TEST(VetnapolozkaWizTest, SaveChangesTheEditedItemInPlaceAndBuildsANewOne)
{
    CAoVetnaPolozka polozka = vetnaPolozka();
    VetnapolozkaW w(nullptr, 0, {});
    w.InitFromPolozka(polozka, 5);
    w.m_poradi = 1;
    w.m_navestiKod = VetnapolozkaW::kNavestiKonstanta;
    w.m_konstanta = QStringLiteral("ABC");
    w.m_prefix = QStringLiteral("ignored");
    w.m_delka = 3;
    w.m_format = 2;
    w.m_nadpis = QStringLiteral("Kód");
    w.m_sirkaSloupce = 15;
    // CR LF 0x1, fixed length 0x2, column alignment 2 << 2 = 0x8, export alignment 4 << 4 =
    // 0x40, no separator 0x80, quotes 0x100: 0x1CB.
    w.m_zarovnaniSloupce = 2;
    w.m_zarovnaniExportu = 4;
    w.m_bezOddelovace = 1;
    w.m_uvozovky = 1;
    EXPECT_EQ(w.Save(0), 0);
    EXPECT_EQ(polozka.poradi, 1);
    EXPECT_EQ(polozka.m_lNavesti, 1);
    EXPECT_EQ(polozka.m_wPriznaky, 0x1CB);
    EXPECT_EQ(polozka.m_sText, "ABC");
    EXPECT_EQ(polozka.m_wSirka, 3);
    EXPECT_EQ(polozka.m_wSirkaOp, 15);
    EXPECT_EQ(polozka.m_bFormat, 2);
    EXPECT_EQ(polozka.m_sNadpis, "Kód");
    // The row, the medium and the group stay.
    EXPECT_EQ(polozka.m_lDetailId, 40);
    EXPECT_EQ(polozka.m_bSkupina, 2);

    VetnapolozkaW nova(nullptr, 0, {});
    nova.InitNew(3, 2, kMedium, CAoVetnaPolozka::kPlatebniMedium);
    nova.m_navestiKod = kNavestiDatum;
    nova.m_prefix = QStringLiteral("D=");
    nova.m_konstanta = QStringLiteral("ignored");
    nova.m_pevnaDelka = 0;
    nova.m_zarovnaniExportu = 3;
    nova.m_zarovnaniSloupce = 1;
    EXPECT_EQ(nova.Save(0), 0);
    const CAoVetnaPolozka& vysledek = nova.GetNovaPolozka();
    EXPECT_EQ(vysledek.m_lMediumId, kMedium);
    EXPECT_EQ(vysledek.m_bSkupina, 3);
    EXPECT_EQ(vysledek.poradi, 2);
    EXPECT_EQ(vysledek.m_lNavesti, kNavestiDatum);
    EXPECT_EQ(vysledek.m_sText, "D=");
    // Column alignment 1 << 2 = 0x4, export alignment 3 << 4 = 0x30.
    EXPECT_EQ(vysledek.m_wPriznaky, 0x34);
    EXPECT_EQ(vysledek.m_lDruhMedia, CAoVetnaPolozka::kPlatebniMedium);

    // A read-only form changes nothing.
    CAoVetnaPolozka druha = vetnaPolozka();
    VetnapolozkaW cteni(nullptr, 0, {});
    cteni.InitFromPolozka(druha, 5);
    cteni.m_nadpis = QStringLiteral("jiný");
    cteni.SetReadOnly(true);
    EXPECT_EQ(cteni.Save(0), 0);
    EXPECT_EQ(druha.m_sNadpis, "Měna");
}

} // namespace
