// The dialogs that no table of the other checks reaches through the menus, each built as the
// program builds it for the open firm and employee and shown on the laptop screen of
// 1366 x 768: nothing overlaps or is cut short, and the window with its buttons lies on the
// screen.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "app/CUiKPpredDlg.h"
#include "app/CUiUzivHesloDlg.h"
#include "common/CAoDanRok.h"
#include "common/CAoImpDavka.h"
#include "common/CAoNavestiUziv.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPomeryVyber.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoRodinaS.h"
#include "common/CAoUSestSloupec.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoMzdaS.h"
#include "common/CBoVector.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CBoKColviewpracdefWiz.h"
#include "forms/CUiImportDavkaDlg.h"
#include "forms/CUiImportSetupDlg.h"
#include "forms/CUiKColviewpracdefDlg.h"
#include "forms/CUiKDuplppDlg.h"
#include "forms/CUiKDuplprDlg.h"
#include "forms/CUiKFiltrPmediaDlg.h"
#include "forms/CUiKFiltrmediaDlg.h"
#include "forms/CUiKHCisXMLDlg.h"
#include "forms/CUiKHlaseniZPDlg.h"
#include "forms/CUiKHromadneDlg.h"
#include "forms/CUiKMesKalendDlg.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiKPlatbyutvaryDlg.h"
#include "forms/CUiKPojZaklDlg.h"
#include "forms/CUiKPojistOZPDlg.h"
#include "forms/CUiKPojistitelDlg.h"
#include "forms/CUiKPolfiltrDlg.h"
#include "forms/CUiKPoplatekDlg.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiKPracPojZaklDlg.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/CUiKRzdPrijemDlg.h"
#include "forms/CUiKSRozpocetDlg.h"
#include "forms/CUiKSetflagDlg.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiKSnizdetiDlg.h"
#include "forms/CUiKSocSlevaDlg.h"
#include "forms/CUiKSoczdrDlg.h"
#include "forms/CUiKStavMesDlg.h"
#include "forms/CUiKStrcinzakDlg.h"
#include "forms/CUiKTurnusDlg.h"
#include "forms/CUiKUSestSloupecPsh.h"
#include "forms/CUiKValutaDlg.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/CUiKZapvydDlg.h"
#include "forms/CUiKZemeDlg.h"
#include "forms/CUiKZppomDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "forms/CUiKZslozDlg.h"
#include "forms/CUiKonverzeCSASDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "forms/CUiRpHypoVyberDlg.h"
#include "forms/CUiRpStudVyberDlg.h"
#include "forms/CUiUzivCisPolDlg.h"
#include "forms/CUiZpojZmenaDlg.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/rules/CAoMapTypVecFiltr.h"
#include "platform/COleDateTime.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/TestData.h"
#include "ui/CUiDaoErrorDlg.h"
#include "ui/CUiExpCNBTajCast.h"
#include "ui/CUiExpSBMPorCislo.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/CUiGetPagenum.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CUiMsgYesAllDlg.h"
#include "ui/CUiOsobniCisloDlg.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CUiSestVybObdPrijSSP.h"
#include "ui/CUiSqlParamDlg.h"
#include "ui/CUiTiskRangeDlg.h"
#include "ui/CUiVLExpReportDlg.h"
#include "ui/CUiVyberELDP09.h"
#include "ui/CUiVyberRegistrCSSZ.h"
#include "ui/CUiWatchSQLCommand.h"
#include "ui/CUiXPrintingDialog.h"
#include "ui/VyberOznamuTest.h"
#include "views/CUiImportUzivNavDlg.h"
#include "views/CUiPomerKonecDlg.h"
#include "views/CUiPracPredvyber.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiSocPojDlg.h"
#include "views/CUiStavMesDanDlg.h"
#include "views/CUiVPracovObdobiDlg.h"
#include "views/CUiVyberAnalyzList.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vzhled_primo {

// What a row builds its dialog with: the open employee's engine, the main window as the parent,
// the context of the document the window shows, and the data the dialog works on, kept until
// the dialog is closed.
struct Prostredi
{
    // The open employee's engine, borrowed from the fixture. The test fills this struct by
    // position, so the order of the fields must stay in step with the braces there.
    CBoMzdyStroj& stroj;
    QWidget* rodic;
    CBoFormKontext kontext;
    // Ownership with the type erased: a shared_ptr<void> made from make_shared<T> still destroys
    // its object as a T. The vector may grow and move its pointers, but the objects stay where
    // they are, so references given out earlier remain valid.
    std::vector<std::shared_ptr<void>> drzene;

    // Makes a T from the arguments, stores it in drzene and returns a reference that is good as
    // long as this Prostredi lives. Two calls with the same T give two separate objects. Rows use
    // it for data passed by pointer or reference, because a local of the row's lambda would be
    // gone once the dialog is returned.
    template <class T, class... A> T& drzet(A&&... argumenty)
    {
        auto hodnota = std::make_shared<T>(std::forward<A>(argumenty)...);
        drzene.push_back(hodnota);
        return *hodnota;
    }
};

// One row of the table. The dialog is described by a factory and not built at once, because a
// widget needs a running QApplication and the rows are namespace-scope objects set up before the
// test body.
struct Dialog
{
    // Becomes the end of the test's name and of the snapshot's name, so it has to be unique in the
    // table and made of ASCII letters, digits or underscores, as GoogleTest demands of parameter
    // names.
    const char* nazev;
    // Run once the employee is open. The caller owns the dialog and must destroy it before the
    // Prostredi it was built from.
    std::function<std::unique_ptr<QDialog>(Prostredi&)> vytvorit;
};

// Makes the factory for a dialog that needs just fixed values, followed by the context and the
// parent or by the parent alone. A constructor with any other ending does not compile here and
// needs a lambda of its own in the table.
template <class D, class... A> auto jen(A... argumenty)
{
    // The arguments are captured by copy, since the row outlives the expression that made it, and
    // reach the constructor as const values. The written return type turns the pointer to D into
    // one to QDialog, which lets the rows share one std::function type.
    return [=](Prostredi& p) -> std::unique_ptr<QDialog> {
        // A form window works in the context of the data set it shows; the rest need none.
        if constexpr (std::is_constructible_v<D, A..., const CBoFormKontext&, QWidget*>)
            return std::make_unique<D>(argumenty..., p.kontext, p.rodic);
        else
            return std::make_unique<D>(argumenty..., p.rodic);
    };
}

// For dialogs that take the engine by reference. It cannot be an argument of jen, because the
// engine belongs to the fixture and does not exist yet when the table is set up; it is read from p
// when the row runs.
template <class D> auto seStrojem()
{
    return [](Prostredi& p) -> std::unique_ptr<QDialog> {
        return std::make_unique<D>(p.stroj, p.kontext, p.rodic);
    };
}

// The open month's state row.
const CAoStavMes& mesic()
{
    // Static, so that the reference returned for a month without a state row does not dangle.
    static const CAoStavMes prazdny;
    const CAoStavMes* radek = CBoCasovyStav::ProgramovyStav()->FindStavMes(
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi());
    // Both branches are const objects of the same type, so no copy is made: the caller gets the
    // program state's own row, or the empty one when the search gave null.
    return radek ? *radek : prazdny;
}

// An employee's relations of 2010, with their list texts.
const CAoPomeryVyber& pomery(Prostredi& p)
{
    // The list lives in p because the rows pass its address on to their dialogs. A further call
    // builds a new list and leaves the earlier one untouched.
    CAoPomeryVyber& vysledek = p.drzet<CAoPomeryVyber>();
    // The three starts differ on purpose of the year: the first relation runs from 2005 and so
    // covers all of 2010, the others begin on 1 March and 1 October. The start date stands both in
    // the key and in the text, so change the two together.
    vysledek.Insert(VyberOznamuPomer(1, InitDatum(2005, 1, 1)),
                    QStringLiteral("Hlavní\n 1. 1.2005\n\nPracovní poměr"));
    vysledek.Insert(VyberOznamuPomer(2, InitDatum(2010, 3, 1)),
                    QStringLiteral("Dohoda\n 1. 3.2010\n\nDohoda o pracovní činnosti"));
    vysledek.Insert(VyberOznamuPomer(3, InitDatum(2010, 10, 1)),
                    QStringLiteral("Podzim\n 1.10.2010\n\nPracovní poměr"));
    return vysledek;
}

// The table of dialogs under test. A row's index is the test parameter and its name the test's
// name, so a new row becomes a new test without any other change. Short cases use jen or
// seStrojem; a lambda is written out where data must be held, the engine goes by pointer or the
// arguments come in another order.
const Dialog kDialogy[] = {
    {"heslo", jen<CUiUzivHesloDlg>()},
    {"zrusitSlozky", jen<CUiKZslozDlg>()},
    {"valuta", jen<CUiKValutaDlg>()},
    {"zeme", jen<CUiKZemeDlg>()},
    {"pojistitelOzp", jen<CUiKPojistOZPDlg>()},
    {"importNastaveni", jen<CUiImportSetupDlg>()},
    {"konverzeCsas", jen<CUiKonverzeCSASDlg>()},
    {"cisloStrany", jen<CUiGetPagenum>()},
    {"osobniCislo", jen<CUiOsobniCisloDlg>()},
    {"rozsahTisku", jen<CUiTiskRangeDlg>()},
    {"obdobiPrijmuSsp", jen<CUiSestVybObdPrijSSP>()},
    {"obdobiOdDo", jen<CUiSestVybObdOdDo>()},
    {"tiskne", jen<CUiXPrintingDialog>()},
    {"vlozeniSlozky", jen<CUiSlozInsDlg>()},
    {"polozkaCiselniku", jen<CUiUzivCisPolDlg>()},
    {"tajnaCastCnb", jen<CUiExpCNBTajCast>(COleDateTime(2010, 1, 15, 0, 0, 0))},
    {"poradoveCisloSbm", jen<CUiExpSBMPorCislo>(QStringLiteral("15.01.2010"), 3, true)},
    {"parametrDotazu",
     jen<CUiSqlParamDlg>(QStringLiteral("SELECT * FROM PRACOVNIK WHERE prijmeni = [Příjmení]"))},
    {"prikazSql", jen<CUiWatchSQLCommand>(QStringLiteral("SELECT * FROM PRACOVNIK"))},
    {"zpravaSouboru",
     jen<CUiMsgFileDlg>(false, QStringLiteral("Export sestavy <Výplatní listina> byl proveden."),
                        QStringLiteral("/home/mzdy/vystupy/vyplatni-listina.pdf"), 0u)},
    {"anoVsem",
     jen<CUiMsgYesAllDlg>(false, QStringLiteral("Soubor již existuje. Přepsat?"),
                          QStringLiteral("/home/mzdy/vystupy/vyplatni-listina.pdf"), 0u)},
    {"analyzy", jen<CUiVyberAnalyzList>(quint16(2010))},
    {"novaOrganizace", jen<CUiKOrgdataDlg>(quint8(0), QString())},
    {"vyberOrganizace",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiOrganVyberDlg>(quint8(0), qint32(0), p.kontext, p.rodic);
     }},
    {"mesice", jen<CUiKSetflagDlg>(qint32(0xFFF), qint32(0xFFF), quint8(1))},
    {"strediskoZakazka", jen<CUiKStrcinzakDlg>(quint8(1))},
    {"praxe", jen<CUiKPraxeDlg>(quint16(1), true)},
    {"zmenaPojistovny",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // This constructor takes the engine by pointer, which seStrojem, passing a reference,
         // does not offer.
         return std::make_unique<CUiZpojZmenaDlg>(&p.stroj, p.kontext, p.rodic);
     }},
    {"socialniPojisteni", seStrojem<CUiSocPojDlg>()},
    {"zpracovani", seStrojem<CUiKZpracDlg>()},
    {"hlaseniZp", seStrojem<CUiKHlaseniZPDlg>()},
    {"predvolby", seStrojem<CUiKPpredDlg>()},
    // The month's bulk run, its state and its tax office's state.
    {"hromadne",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // The parameters are held by p because the dialog receives their address.
         return std::make_unique<CUiKHromadneDlg>(&p.drzet<CAoHromadneParam>(),
                                                  int(CUiSeznamyView::kMzdy), p.kontext, p.rodic);
     }},
    {"stavMesice",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // Takes the open month twice, as the period and as its state row; mesic() looks up the
         // same current period, so the two agree.
         return std::make_unique<CUiKStavMesDlg>(
             CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), mesic(), p.kontext, p.rodic);
     }},
    {"stavMesiceDane",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         const CAoStavMes& m = mesic();
         // The first tax office of the month, or null when the month has none. The emptiness test
         // has to come first, as begin() of an empty list must not be dereferenced.
         const CAoStavDan* urad = m.items.IsEmpty() ? nullptr : &*m.items.begin();
         // Without an office in the month, a made-up state takes its place, so the dialog can be
         // built either way. It is held by p since dan is a reference to it.
         const CAoStavDan& dan = urad ? *urad : p.drzet<CAoStavDan>(1, quint8(1));
         return std::make_unique<CUiStavMesDanDlg>(
             CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dan.key, m, dan, p.kontext,
             p.rodic);
     }},
    // An imported relation and an imported employee that match stored ones.
    {"duplicitniPomer",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // The relation carries number 0, while the list passed with it names stored relation 1 as
         // its match. The match is given here and not searched for, so the values below need not
         // equal those of the stored relation.
         CAoPracPomerS& novy = p.drzet<CAoPracPomerS>(quint16(0));
         novy.pompopis = QStringLiteral("Dělník");
         novy.SetDruhy(1, 1);
         novy.praczac = COleDateTime(2010, 3, 1, 0, 0, 0);
         novy.prackon = COleDateTime(2010, 9, 30, 0, 0, 0);
         return std::make_unique<CUiKDuplppDlg>(p.stroj, novy, QList<quint16>{1}, p.kontext,
                                                p.rodic);
     }},
    {"duplicitniPracovnik",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // The open employee plays both parts: the imported one and, through the id in the list,
         // the stored one. That gives the dialog a duplicate without a second record in the
         // database.
         return std::make_unique<CUiKDuplprDlg>(p.stroj.m_pracovnik, nullptr,
                                                QList<qint32>{p.stroj.m_pracovnik.ppracovnik_id},
                                                p.kontext, p.rodic);
     }},
    // The end of a relation with a holiday overdrawn by one and a half days, changed in March.
    {"konecPomeru",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         CBoPomerKonec::Vstup vstup;
         vstup.zpracovavanyRok = 2010;
         vstup.obdobiZmeny = CAoObdobi(3, 2010);
         vstup.prohlaseniPlati = true;
         vstup.podepsanoPredem = true;
         // Counted in half days, with a minus for holiday overdrawn: -3 is one and a half days too
         // many.
         vstup.dovolena = -3;
         return std::make_unique<CUiPomerKonecDlg>(vstup, p.rodic);
     }},
    // The pickers of a child, a student and a mortgage among the employee's family.
    {"vyberDitete",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // An empty family list, made anew for this row. It is held by p, so it lives at least as
         // long as the dialog; the two pickers below do the same.
         return std::make_unique<CUiRpDetiVyberDlg>(p.stroj, p.drzet<std::list<CAoRodinaS>>(),
                                                    p.rodic);
     }},
    {"vyberStudenta",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiRpStudVyberDlg>(p.stroj, p.drzet<std::list<CAoRodinaS>>(),
                                                    p.rodic);
     }},
    {"vyberHypoteky",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiRpHypoVyberDlg>(p.stroj, p.drzet<std::list<CAoRodinaS>>(),
                                                    p.rodic);
     }},
    // A shift pattern of ten days (eight of 8 hours, two of 6) and May's calendar of the
    // relation.
    {"turnus",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // The braces clear the whole pattern, since the loop sets just its first ten days.
         CBoKTurnusWiz::Dny dny{};
         // Minutes per day: indexes 0 to 7 get 480 (8 h), indexes 8 and 9 get 360 (6 h), together
         // 4 560 minutes or 76 h. The ten is repeated as the length in the constructor call, so
         // change both together.
         for (std::size_t i = 0; i < 10; ++i)
             dny[i] = i < 8 ? 480 : 360;
         return std::make_unique<CUiKTurnusDlg>(quint16(1), dny, quint8(5), qint32(0), quint8(10),
                                                p.kontext, p.rodic);
     }},
    {"mesicniKalendar",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         CBoKMesKalendWiz::Dny dny;
         // The array is declared without an initial value, so it is cleared before the days are
         // written.
         dny.fill(0);
         // Days count from 1 and the array from 0, hence den - 1. 1 May 2010 is a Saturday, so
         // remainders 1 and 2 by seven are the weekends (1, 2, 8, 9 up to 29, 30) and get 0; the
         // other 21 days get 480 minutes, 168 h in all. Another month would need other remainders.
         for (std::size_t den = 1; den <= 31; ++den)
             dny[den - 1] = (den % 7 == 1 || den % 7 == 2) ? 0 : 480;
         return std::make_unique<CUiKMesKalendDlg>(quint16(1), CAoObdobi(5, 2010), dny, p.kontext,
                                                   p.rodic);
     }},
    {"pracovniNepritomnost", jen<CUiKPracNepritDlg>(quint16(0))},
    {"rozpocet",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiKSRozpocetDlg>(
             CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), 0, p.kontext, p.rodic);
     }},
    // The media's fee scale, filters and record items.
    {"poplatek",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         auto& sazebnik = p.drzet<CBoKPoplatekWiz::Sazebnik>();
         // One fee valid from 1 January 2010 with no end date. Its 7 and its start come back in
         // the dialog's arguments, the date there as the number 20100101, so keep them in step.
         sazebnik.Insert(CAoPoplatek(100, 7, 150, 0, InitDatum(2010, 1, 1), InitDatumNull()));
         return std::make_unique<CUiKPoplatekDlg>(20100101, &sazebnik, 7, p.kontext, p.rodic);
     }},
    {"filtrSbernehoMedia",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // An empty filter list, held by p because the dialog gets its address. The payment media
         // row below does the same with its own list type.
         return std::make_unique<CUiKFiltrmediaDlg>(&p.drzet<CBoKFiltrmediaWiz::Seznam>(), 7,
                                                    p.kontext, p.rodic);
     }},
    {"filtrPlatebnihoMedia",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiKFiltrPmediaDlg>(&p.drzet<CBoKFiltrPmediaWiz::Seznam>(), 7,
                                                     p.kontext, p.rodic);
     }},
    {"vetnaPolozka",
     jen<CUiKVetnapolozkaDlg>(quint8(2), qint32(5), qint32(7), CAoVetnaPolozka::kSberneMedium)},
    // A new component's definition and a new column of a user report, each sheet page by page.
    {"popisSlozky",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // Written out because the parent comes before the context in this constructor, while jen
         // appends them the other way round. The column sheet below has the same order, with
         // further numbers between the two.
         return std::make_unique<CUiKSlozPopisPsh>(
             CUiKSlozPopisPsh::Nova{}, CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(),
             quint8(1), quint8(0), CUiKSlozPopisPsh::kIdTitulek, 0, p.rodic, p.kontext);
     }},
    {"sloupecSestavy",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         return std::make_unique<CUiKUSestSloupecPsh>(
             &p.drzet<CBoVector<CAoUSestSloupec>>(), quint8(0), qint32(1),
             CUiKUSestSloupecPsh::kIdTitulekSloupec, p.rodic, 0, -1, -1, p.kontext);
     }},
    // The import's waiting batches and the choice of a user label for an imported one.
    {"importDavky",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // One sample batch with a long name full of accented letters, which puts the width of its
         // place to the test. Its number, 70000, is above 65 535 and so does not fit in 16 bits.
         CAoImpDavka davka;
         davka.davka = 70000;
         davka.nazev = QStringLiteral("Dávka č. 2 ze mzdového systému pobočky Žďár nad Sázavou");
         davka.vlozeno = COleDateTime(2010, 5, 3, 9, 4, 7);
         // Callbacks stand in for the database: the first returns the single batch, the second
         // does nothing and the third answers false. The batch is captured by copy, as the local
         // one is gone when the row returns.
         return std::make_unique<CUiImportDavkaDlg>(
             [davka] { return std::vector<CAoImpDavka>{davka}; }, [](qint32) {},
             [](int) { return false; }, p.rodic);
     }},
    {"importNavesti",
     [](Prostredi& p) -> std::unique_ptr<QDialog> {
         // No labels exist yet, and the callback answers 0 whatever text it is given, so nothing
         // is stored.
         return std::make_unique<CUiImportUzivNavDlg>(
             std::map<qint16, CAoNavestiUziv>{}, qint16(0), QStringLiteral("Prémie za kvalitu"),
             QStringLiteral("Převzato z pobočky"), [](const QString&) { return 0; }, p.rodic);
     }},
    // The report of the lines cut short in a written file.
    {"zkraceneTexty",
     jen<CUiVLExpReportDlg>(std::vector<std::pair<QString, QString>>{
         {QStringLiteral("Nováková Jana"), QStringLiteral("1 234 567,00\n########")},
         {QStringLiteral("Adam Petr"), QStringLiteral("Zdravotní pojišťovna\n#######|")}})},
    // The pension insurance's record sheet and register, over three relations of 2010.
    {"eldp09",
     [](Prostredi& p)
         -> std::
             unique_ptr<QDialog> {
                 auto dialog =
                     std::make_unique<CUiVyberELDP09>(&pomery(p), &p.drzet<CAoParamDDX>(), p.rodic);
                 // The months on offer are January to December 2010, and the whole range is
                 // preset. The relations starting in March and October therefore begin inside the
                 // chosen period.
                 std::vector<CAoObdobi> nabidka;
                 for (quint8 m = 1; m <= 12; ++m)
                     nabidka.emplace_back(m, quint16(2010));
                 dialog->SetObdobi(nabidka, CAoObdobi(1, 2010), CAoObdobi(12, 2010));
                 // Five switches by position, with the first and the third on. The order is that
                 // of the options' fields, so a field added there shifts the meaning of this list.
                 dialog->SetVolby({true, false, true, false, false}, 0, InitDatumNull());
                 return dialog;
             }},
    {"registrCssz",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              auto dialog = std::make_unique<CUiVyberRegistrCSSZ>(
                                  &pomery(p), &p.drzet<CAoParamDDX>(), p.rodic);
                              // A single month is on offer and is both the start and the end of
                              // the range: October 2010, in which the third relation of pomery()
                              // begins.
                              dialog->SetObdobi({CAoObdobi(10, 2010)}, CAoObdobi(10, 2010),
                                                CAoObdobi(10, 2010));
                              return dialog;
                          }},
    // The preselection of employees, with the tables of before 2008 and after, and the period of
    // the relations' list.
    {"predvyber", jen<CUiPracPredvyber>(CBoPracPredvyber::Hodnoty{}, false)},
    {"predvyberPo2008", jen<CUiPracPredvyber>(CBoPracPredvyber::Hodnoty{}, true)},
    {"obdobiPomeru",
     jen<CUiVPracovObdobiDlg>(QList<CAoObdobi>{CAoObdobi(1, 2010), CAoObdobi(2, 2010)},
                              CAoObdobi(1, 2010))},
    // The month's tax and insurance items of the relation and of the employee, by their code, as
    // the lists open them for a new item, and a relief of a child shown.
    {"zapocitatelnyVydelek",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              // This row and several below ask the engine for relation 1 of its
                              // employee, which is why the test opens Absolon before it runs a
                              // row.
                              return std::make_unique<CUiKZapvydDlg>(&p.stroj, p.stroj.FindPomer(1),
                                                                     p.stroj.GetPracMes(),
                                                                     p.kontext, p.rodic);
                          }},
    {"pojistneZaklady",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              return std::make_unique<CUiKPojZaklDlg>(
                                  &p.stroj.m_pomery, p.stroj.FindPomer(1), quint16(3015), p.kontext,
                                  p.rodic);
                          }},
    {"pojistneSocialniZdravotni",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              return std::make_unique<CUiKSoczdrDlg>(
                                  &p.stroj.m_pomery, p.stroj.FindPomer(1), quint16(3016), p.kontext,
                                  p.rodic);
                          }},
    {"pojistneZamestnance",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              // The same dialog and code as in the row above, but through the
                              // constructor without relations: this is the employee's item, not
                              // one of a relation.
                              return std::make_unique<CUiKSoczdrDlg>(quint16(3016), p.kontext,
                                                                     p.rodic);
                          }},
    {"slevaNaPojistnem",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              CBoMzdaS& polozka = p.drzet<CBoMzdaS>();
                              // The code is set before the dialog is built, so the constructor
                              // already sees it. The rest of the item keeps its default values.
                              polozka.SetKod(3026);
                              return std::make_unique<CUiKSocSlevaDlg>(
                                  &p.stroj.m_pomery, p.stroj.FindPomer(1), &polozka, p.kontext,
                                  p.rodic);
                          }},
    {"pojistneZakladyZamestnance",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              CBoMzdaS& polozka = p.drzet<CBoMzdaS>();
                              polozka.SetKod(3027);
                              return std::make_unique<CUiKPracPojZaklDlg>(&polozka, p.kontext,
                                                                          p.rodic);
                          }},
    {"slevaNaDite",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              CBoMzdaS& polozka = p.drzet<CBoMzdaS>();
                              // The code is given twice, in the item and as an argument of its
                              // own; the two must stay equal.
                              polozka.SetKod(3036);
                              return std::make_unique<CUiKSnizdetiDlg>(p.stroj, polozka, 3036,
                                                                       p.kontext, p.rodic);
                          }},
    // The other payer's income of the annual settlement, the relation's health insurance and the
    // columns of the employees' list.
    {"prijemOdJinehoPlatce",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              return std::make_unique<CUiKRzdPrijemDlg>(p.drzet<CAoDanRok>(),
                                                                        p.kontext, p.rodic);
                          }},
    {"zdravotniPojisteniPomeru",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              return std::make_unique<CUiKZppomDlg>(p.stroj, quint16(1), p.kontext,
                                                                    p.rodic);
                          }},
    {"sloupcePracovniku",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              return std::make_unique<CUiKColviewpracdefDlg>(
                                  &p.drzet<CBoKColviewpracdefWiz::Sloupce>(), p.kontext, p.rodic);
                          }},
    // A new social security insurer, the items' filter of a component, a payment of a unit.
    {"pojistitel", jen<CUiKPojistitelDlg>()},
    {"filtrPolozek",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              return std::make_unique<CUiKPolfiltrDlg>(
                                  0, quint16(1000), quint8(0), &p.drzet<CAoMapTypVecFiltr>(),
                                  p.kontext, p.rodic);
                          }},
    {"platbaUtvaru", jen<CUiKPlatbyutvaryDlg>(quint16(1), qint32(0))},
    // The classification picker over a code list, the export to a printer or a file, the pension
    // sheet of 2004 and the filer's name asked once.
    {"klasifikace",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              // The path is put together when the row runs, not while the table is
                              // being set up. The test depends on codelist_picker.xml being in the
                              // test data folder.
                              return std::make_unique<CUiKHCisXMLDlg>(
                                  QString(),
                                  testDataFolder() + QStringLiteral("/codelist_picker.xml"), false,
                                  p.kontext, p.rodic);
                          }},
    {"exportTisk",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              // The export data is held by p, as the dialog takes it by reference;
                              // the callback drops the text it is given.
                              return std::make_unique<CUiExportTiskDlg>(
                                  p.drzet<CBoExportTxtInfo>(quint16(9), quint8(1), 1), QString(),
                                  [](const QString&) {}, QString(), p.kontext, p.rodic);
                          }},
    {"eldp04",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              auto dialog = std::make_unique<CUiVyberELDP04>(
                                  &pomery(p), &p.drzet<CAoParamDDX>(), p.rodic);
                              // Just two months are on offer here, the ends of the year, and they
                              // are also the preset range; the 2009 sheet above lists all twelve.
                              dialog->SetObdobi({CAoObdobi(1, 2010), CAoObdobi(12, 2010)},
                                                CAoObdobi(1, 2010), CAoObdobi(12, 2010));
                              return dialog;
                          }},
    {"jmenoVyplnovatele", jen<CUiJmenoVyplnovateleDlg>()},
    // A database error of two records and an engine's error.
    {"chybaDatabaze",
     [](Prostredi& p) -> std::
                          unique_ptr<QDialog> {
                              // The constructor's values make the first of the two records; the
                              // append below adds the second.
                              CDaoException chyba(3001, QStringLiteral("DAO.Database"),
                                                  QStringLiteral("Neplatný argument."));
                              chyba.m_errors.append(
                                  {3022, QStringLiteral("DAO.Recordset"),
                                   QStringLiteral("Změny nebyly provedeny, protože by vytvořily "
                                                  "duplicitní hodnoty v indexu.")});
                              // Goes to a list of its own, apart from the database records.
                              chyba.m_engineErrors.append(
                                  {19, QStringLiteral("ODBC"), QStringLiteral("driver")});
                              return std::make_unique<CUiDaoErrorDlg>(
                                  chyba, "Open", "db.cpp", 0,
                                  QStringLiteral("SELECT * FROM PRACOVNIK"), p.rodic);
                          }},
};

// UrednikTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base. The parameter is an index into kDialogy and not
// the row itself.
class VzhledDialoguPrimoTest : public UrednikTest, public ::testing::WithParamInterface<int>
{
protected:
    VzhledDialoguPrimoTest() : UrednikTest({.hlidat = false}) {}
};

// Opens the employee, builds the row's dialog, shows it, collects the layout errors and closes it
// before judging them. The opening has to come first, since the engine and the context handed to
// the row are those of the open employee.
TEST_P(VzhledDialoguPrimoTest, NothingOverlapsOrIsCutAndTheButtonsLieOnTheScreen)
{
    const Dialog& d = kDialogy[GetParam()];
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    // Declared before the dialog, so it is destroyed after it: locals go in reverse order, and the
    // dialog may still point at data held here.
    Prostredi prostredi{stroj(), okno(), kontext(), {}};
    // The dialog has the main window as its Qt parent, yet the unique_ptr owns it. It is deleted
    // at the end of the test, which also takes it off the parent's list, so it is not deleted
    // twice.
    std::unique_ptr<QDialog> dialog = d.vytvorit(prostredi);
    ASSERT_NE(dialog, nullptr);
    // show() returns at once, where exec() would wait for an answer and the checks below would not
    // be reached.
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Lets events still queued after the window appeared, such as layout requests, take effect
    // before positions are measured.
    QCoreApplication::processEvents();
    // Taken before the checks, so there is a picture of a failing dialog too; the row "heslo"
    // gives vzhled-primo-heslo.
    urednik::snimek(dialog.get(), QStringLiteral("vzhled-primo-%1").arg(d.nazev));
    // Both lists are gathered while the dialog is visible, because reject() below hides it. The
    // first looks for overlaps and cut texts, the second at the place on the screen.
    const QStringList chyby =
        prekryv::chybySKartami(dialog.get()) + prekryv::chybyObrazovky(dialog.get());
    dialog->reject();
    // The dialog object outlives reject(), so its title can still be read for the message; the
    // errors follow, one to a line.
    EXPECT_TRUE(chyby.isEmpty()) << dialog->windowTitle().toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

// Range leaves out its end, so the indexes run from 0 to the last row. The size is cast to int to
// match the type of the parameter.
INSTANTIATE_TEST_SUITE_P(Dialogy, VzhledDialoguPrimoTest,
                         ::testing::Range(0, int(std::size(kDialogy))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names the test by its row instead of a bare number, so one dialog
                             // can be picked with a filter ending in /heslo.
                             return std::string(kDialogy[info.param].nazev);
                         });

} // namespace vzhled_primo
