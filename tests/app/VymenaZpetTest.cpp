// The program reads back what its own employee export writes: Adam's records of every kind the
// export writes, his personal and birth numbers changed to those of a new employee, imported as
// that employee and exported again, give the same lines.

#include "TriPracovniciFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CBoKNeprWiz.h"

#include <QRegularExpression>

namespace {

// "Omluvené pracovní volno", an excused unpaid leave.
constexpr quint16 kVolno = 2010;

class VymenaZpetTest : public TriPracovniciTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& stroj) override
    {
        ASSERT_NO_FATAL_FAILURE(pojistitUVzp(stroj));
    }

    // An absence of the code in relation 1 of the open employee's month over the days, entered
    // through its form's controller.
    void ulozitNepritomnost(quint16 kod, const COleDateTime& od, const COleDateTime& doDne)
    {
        CBoKNeprWiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        CBoInterval* interval = nullptr;
        ASSERT_EQ(stroj().GetNeprInterval(interval, kod, 1, nullptr), 0) << kod;
        wiz.SetInterval(interval);
        wiz.AfterLoad();
        ASSERT_LT(wiz.ZmenDatumOd(od), 15000);
        ASSERT_LT(wiz.ZmenDatumDo(doDne), 15000);
        wiz.AfterLoad();
        ASSERT_EQ(wiz.Validate(1), 0) << kod;
        ASSERT_EQ(wiz.Save(1), 0) << kod;
    }

    // The open employee's exported records, each as one line.
    QStringList exportovane()
    {
        QStringList vety;
        CBoExportPracovnikaSady sady;
        doc().ExportPracovnikVety(vety, sady);
        return vety;
    }
};

} // namespace

TEST_F(VymenaZpetTest, EveryRecordOfTheEmployeeExportComesBackFromItsOwnFile)
{
    const quint16 euro = zalozitEuro();
    ASSERT_NE(euro, 0);
    const quint16 vMene = zalozitSrazku(QStringLiteral("Srážka v měně"), QStringLiteral("SRVAL"),
                                        Vypocet::SRAZKY_VALUTA);
    ASSERT_NE(vMene, 0);
    const quint16 pujcka = zalozitSrazku(QStringLiteral("Půjčka do"), QStringLiteral("PUJDO"),
                                         Vypocet::SRAZKY_PUJCKADO);
    const quint16 procento = zalozitSrazku(QStringLiteral("Procento z čisté"),
                                           QStringLiteral("PROC"), Vypocet::SRAZKY_PROCCISTA);
    const quint16 urok = zalozitSrazku(QStringLiteral("Půjčka s úrokem"), QStringLiteral("UROK"),
                                       Vypocet::SRAZKY_KCZBYVAUROK);
    ASSERT_TRUE(pujcka != 0 && procento != 0 && urok != 0);

    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
    s.AddDanRokVlastni(m_rok, true);
    // A monthly salary of 20 000 Kč.
    ASSERT_NO_FATAL_FAILURE(zadatMesicniMzdu(20000.0));
    // The net wage paid to his account; 500 Kč a month to a savings scheme; 150.00 EUR a
    // month deducted in euros.
    ASSERT_NO_FATAL_FAILURE(ulozitSrazku(5099, [](CAoKSrazkaSData& d) {
        d.zpusob = 3;
        d.m_adresa.m_bBanka = 1;
        d.m_adresa.ucet = QStringLiteral("123456789");
        d.m_adresa.ustav = QStringLiteral("0100");
    }));
    ASSERT_NO_FATAL_FAILURE(ulozitSrazku(5010, [](CAoKSrazkaSData& d) { d.m_srazka = 500; }));
    ASSERT_NO_FATAL_FAILURE(ulozitSrazku(vMene, [euro](CAoKSrazkaSData& d) {
        d.m_mena = euro;
        d.m_procento = 150.0;
    }));
    // A loan of 1 000 Kč a month with a last instalment of 400 Kč in December; 10 % of the
    // net wage, at least 200 Kč; 1 500 Kč a month of a loan of 30 000 Kč at 4.5 %.
    ASSERT_NO_FATAL_FAILURE(ulozitSrazku(pujcka, [](CAoKSrazkaSData& d) {
        d.m_srazka = 1000;
        d.m_celkem = 400;
        d.m_datum = InitDatum(2010, 12, 1);
    }));
    ASSERT_NO_FATAL_FAILURE(ulozitSrazku(procento, [](CAoKSrazkaSData& d) {
        d.m_sazbaProc = 10.0;
        d.m_celkem = 200;
    }));
    ASSERT_NO_FATAL_FAILURE(ulozitSrazku(urok, [](CAoKSrazkaSData& d) {
        d.m_srazka = 1500;
        d.m_celkem = 30000;
        d.m_urok = 4.5;
    }));
    // An excused unpaid leave from Monday 11 to Wednesday 13 January.
    ASSERT_NO_FATAL_FAILURE(
        ulozitNepritomnost(kVolno, InitDatum(2010, 1, 11), InitDatum(2010, 1, 13)));
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
    const QStringList puvodni = exportovane();
    s.ClosePracovnik();
    // Every record the export writes of an employee with these data.
    QStringList druhy;
    for (const QString& veta : puvodni)
        if (const QString druh = veta.section(u'|', 0, 0); !druhy.contains(druh))
            druhy << druh;
    EXPECT_EQ(druhy, (QStringList{"@1", "@2", "@3", "@5", "@6", "@7", "@8", "@17", "@18", "@19",
                                  "@20", "@21"}));
    // The leave in relation 1 by its code, its first and last day.
    const QStringList volno =
        puvodni.filter(QRegularExpression(QStringLiteral("^@20\\|\\|101\\|")));
    ASSERT_EQ(volno.size(), 1);
    EXPECT_EQ(volno.front().split(u'|').mid(4, 4).join(u' '),
              QStringLiteral("2010  11. 1.2010 13. 1.2010"));
    // The deduction in euros carries its 150.00 EUR in field 5 and the currency in field 30;
    // 150 EUR at 26.465 Kč are 3 969.75 Kč, deducted as 3 970 (in hundredths in field 6).
    const QStringList vMeneVety =
        puvodni.filter(QRegularExpression(QStringLiteral("^@21\\|\\|101\\|%1\\|").arg(vMene)));
    ASSERT_EQ(vMeneVety.size(), 1);
    const QStringList pole = vMeneVety.front().split(u'|');
    EXPECT_EQ(pole.value(5), QStringLiteral("15000"));
    EXPECT_EQ(pole.value(6), QStringLiteral("397000"));
    EXPECT_EQ(pole.value(30), QStringLiteral("EUR"));
    // The other deductions by their method: monthly amount (6), total (5), per cent (7), last
    // instalment (8) and its month and year (10, 11), amounts in hundredths, rates in
    // hundredths of a per cent.
    const auto srazka = [&puvodni](quint16 kod) {
        const QStringList v =
            puvodni.filter(QRegularExpression(QStringLiteral("^@21\\|\\|101\\|%1\\|").arg(kod)));
        return v.size() == 1 ? v.front().split(u'|').mid(5, 7).join(u' ') : QString();
    };
    EXPECT_EQ(srazka(pujcka), QStringLiteral("0 100000 0 40000 # 12 2010"));
    EXPECT_EQ(srazka(procento), QStringLiteral("20000 1000 1000 0 # # #"));
    EXPECT_EQ(srazka(urok), QStringLiteral("3000000 150000 450 0 # # #"));

    // The same records as Bedřich's, imported with the recomputation the import offers.
    QStringList soubor;
    for (QString veta : puvodni) {
        veta.replace(QStringLiteral("||101|"), QStringLiteral("||102|"));
        veta.replace(QStringLiteral("|8001010006|"), QStringLiteral("|8102020003|"));
        soubor << veta;
    }
    const QString cesta = m_folder.file("zpet.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, soubor));
    {
        ModalAnswers odpovedi;
        odpovedi.then([](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        ASSERT_TRUE(doc().ImportDatFile(cesta));
        EXPECT_TRUE(odpovedi.allGiven());
    }
    const QStringList log = importLog("zpet.log");
    EXPECT_TRUE(log.filter(QStringLiteral("Error")).isEmpty()) << log.join(u'\n').toStdString();

    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[1], true), 0);
    const QStringList zpet = exportovane();
    s.ClosePracovnik();
    // Every line comes back as the file has it, the declaration of no month in records 7 and 8
    // too: the computation that the insurer's record runs proposes a signed declaration for an
    // employee without a yearly record, which the file's gives way to. That computation also
    // makes the previous year's record (a January still settles the year before), which the
    // file does not carry; and record 18 gives the relation the item 6000 of a regular week,
    // whose calendar the month makes from the daily load and the second export writes as its
    // rota: its work load and cost objects come back.
    const auto bezDoplnenych = [](const QStringList& vety) {
        QStringList zbytek;
        for (const QString& v : vety)
            if (!v.startsWith(u"@7||102|2009|") && !v.startsWith(u"@18|"))
                zbytek << v;
        return zbytek;
    };
    EXPECT_EQ(bezDoplnenych(zpet).join(u'\n').toStdString(),
              bezDoplnenych(soubor).join(u'\n').toStdString());
    const auto pole18 = [](const QStringList& vety) {
        const QStringList p = vety.filter(QStringLiteral("@18||")).value(0).split(u'|');
        return p.mid(3, 9);
    };
    EXPECT_EQ(pole18(zpet), pole18(soubor));
}

// A relation record without the working-time record after it: the month is computed as the
// record asks, before the holiday figures it carries are put into the relation's year, which
// keeps them. Adam's own relation record with 16 days of other holiday (field 29).
TEST_F(VymenaZpetTest, ARelationRecordAloneComputesTheMonthBeforeItsHolidayFigures)
{
    CBoMzdyStroj& s = stroj();
    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
    const QStringList vety = exportovane();
    const quint16 mesic = GetObdobiKod(s.GetPracMes()->GetObdobi());
    const CAoPracPomerS* pomer = s.GetPomer(1);
    ASSERT_NE(pomer, nullptr);
    const auto rokPredtim = pomer->dovRoky.find(m_rok);
    const qint16 jinaPredtim = rokPredtim != pomer->dovRoky.end() ? rokPredtim->second.jina : 0;
    s.ClosePracovnik();
    ASSERT_NE(jinaPredtim, 16);

    QStringList pole =
        vety.filter(QRegularExpression(QStringLiteral("^@17\\|"))).value(0).split(u'|');
    ASSERT_GT(pole.size(), 33);
    pole[29] = QStringLiteral("16");
    const QString cesta = m_folder.file("pomer.txt");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, {pole.join(u'|')}));
    ASSERT_TRUE(importovatBezPrepoctu(cesta));
    const QStringList log = importLog("pomer.log");
    EXPECT_TRUE(log.filter(QStringLiteral("Error")).isEmpty()) << log.join(u'\n').toStdString();

    ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0], true), 0);
    pomer = s.GetPomer(1);
    ASSERT_NE(pomer, nullptr);
    const auto rok = pomer->dovRoky.find(m_rok);
    ASSERT_NE(rok, pomer->dovRoky.end());
    EXPECT_EQ(rok->second.jina, 16);
    const auto mesicPo = pomer->dovRadky.find(mesic);
    ASSERT_NE(mesicPo, pomer->dovRadky.end());
    EXPECT_EQ(mesicPo->second.jina, jinaPredtim);
    s.ClosePracovnik();
}

// The insurer record asks for the month's computation, which makes the employer's record of the
// month's year with the declaration signed from the month on when the employee has none, as
// none of the three has. Whatever follows the insurer record, the month comes out computed with
// it before anything reads what it makes. January: each of the twelve months signed (value 3,
// two bits a month), 0xFFFFFF.
TEST_F(VymenaZpetTest, TheInsurerRecordComputesTheMonthBeforeTheTaxYearIsRead)
{
    CBoMzdyStroj& s = stroj();
    // A yearly record of the employee `cislo` without the months of the year and of the
    // declaration.
    const auto rokDane = [](const QString& cislo, int rok) {
        return QStringLiteral("@7||%1|%2|#|#|#|#|#|0|0|0|#|0|0|0|#|#|").arg(cislo).arg(rok);
    };
    const struct
    {
        const char* nazev;
        std::vector<int> vety; // the employee's exported records by their ids, 7: rokDane
        int rok;
        bool nabidka; // the records offer the recomputation of the employees afterwards
    } soubory[] = {
        // Nothing after it computes the month: it is computed as the employee is stored.
        {"sama.txt", {5}, 0, false},
        // The month's year read before the computation, which the working-time record's covers,
        // would make it without a declaration.
        {"rok.txt", {5, 7, 18}, m_rok, true},
        // The export's order: the working-time record computes the month with all of them.
        {"vse.txt", {5, 6, 7, 17, 18}, m_rok - 1, true},
    };
    for (size_t i = 0; i < std::size(soubory); ++i) {
        const auto& soubor = soubory[i];
        SCOPED_TRACE(soubor.nazev);
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[i], true), 0);
        const QStringList vety = exportovane();
        ASSERT_EQ(s.GetPracMes()->GetObdobi().mesic, 1);
        ASSERT_EQ(s.GetDanRok(m_rok), nullptr);
        const QString cislo = s.m_pracovnik.osobni_cislo;
        s.ClosePracovnik();
        QStringList radky;
        for (const int id : soubor.vety) {
            radky << (id == 7 ? rokDane(cislo, soubor.rok)
                              : vety.filter(QRegularExpression(QStringLiteral("^@%1\\|").arg(id)))
                                    .value(0));
            ASSERT_FALSE(radky.last().isEmpty()) << id;
        }
        const QString cesta = m_folder.file(soubor.nazev);
        ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(cesta, radky));
        ASSERT_TRUE(importovatBezPrepoctu(cesta, soubor.nabidka));

        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[i], true), 0);
        CAoDanRok* rok = s.GetDanRok(m_rok);
        ASSERT_NE(rok, nullptr);
        const CAoProhlaseniPolozka* prohlaseni = rok->FindPolozkaKod2(1, 0);
        ASSERT_NE(prohlaseni, nullptr);
        EXPECT_EQ(quint32(prohlaseni->obdobi), 0xFFFFFFu);
        s.ClosePracovnik();
    }
}
