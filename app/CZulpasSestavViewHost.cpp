/*
 * Builds the report list views and the record-sheet slip view and connects them to the document. A
 * factory function creates one bundle holding the data service, source and report factories,
 * writers and prompts, then makes the view its Qt parent. The view receives lambdas that work
 * through the bundle, the document or the view itself. A run started by such a lambda is a
 * separate object with its own progress window, but it borrows from the bundle and so must end
 * before the view does. Without a document or a period state no view is made and the result is
 * null.
 */
#include "app/CZulpasSestavViewHost.h"

#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CUiAppStavListHost.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasItem.h"
#include "common/CBoDatabaseCache.h"
#include "common/RegistryValues.h"
#include "common/UserPrompt.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/text/CBoSestOpisCNBFS2.h"
#include "export/text/CBoSestOpisPM.h"
#include "export/text/CBoSestOpisSM.h"
#include "export/text/CBoSestOpisUM.h"
#include "export/text/CBoUSExportTxtZapis.h"
#include "export/word/CBoZdrojWord.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestHPrikaz.h"
#include "reports/CBoSestMzdList.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/CBoSestPrehlSrazky.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoSestSrazky.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoUzivSest.h"
#include "reports/CBoZdrojCistMProUvery.h"
#include "reports/CBoZdrojELDP04.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/CBoZdrojPotvDavSSP.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CBoZdrojRegistrCSSZ.h"
#include "reports/CBoZdrojZmenyZP.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/SestavyCssz.h"
#include "reports/SestavyPotvrzeni.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/SestavyZdrPoj.h"
#include "reports/stores/CDBSestavy.h"
#include "ui/CUiExpCNBTajCast.h"
#include "ui/CUiExpSBMPorCislo.h"
#include "ui/CUiExportOkno.h"
#include "ui/CUiMsgYesAllDlg.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CUiSqlParamDlg.h"
#include "ui/CUiVLExpReportDlg.h"
#include "ui/CUiVolbyZapList.h"
#include "ui/CUiVolbyZdroju.h"
#include "ui/CUiVyberOrgJedn.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/VyberTiskarny.h"
#include "views/CUiEldpListekView.h"
#include "views/CUiVSestavEldpView.h"
#include "views/CUiVSestavView.h"

#include <QMessageBox>
#include <QPrinter>
#include <memory>

namespace {

// The yearly report lists ("Výběr sestav (Roční sestavy)", "Sestavy za pracovníky (Roční
// sestavy)") and the question they ask before exporting record sheets.
constexpr int kPohledRocniSestavy = 44147;
constexpr int kPohledRocniZaPracovniky = 44178;
constexpr int kOtazkaDavkyReldp = 6044;

// What the view borrows for its commands; lives as long as the view.
class SestavViewZdroje : public CUiAppStavListHost
{
public:
    // The registrations below are given addresses of this object's own members, and some lambdas
    // capture this, so the bundle must stay where it was created and must not be copied. The
    // window pointer is captured by value in the prompts, so it has to remain valid as long as a
    // writer may ask something. Without registry data the archive folder is empty and the default
    // schema host is used.
    SestavViewZdroje(CZulpas40Doc& doc, QWidget* okno)
        : m_kontext(doc.GetKontext()), m_stroj(doc.GetCasovyStav().GetMzdyStrojRef()),
          m_exportOkno(doc.GetKontext(), okno), m_volba(okno), m_parametry(okno),
          m_volbyZdroju(doc.GetKontext(), okno), m_tovarna(CBoZdrojeTovarna::Vychozi()),
          m_zapisovace(doc.GetRegData() ? doc.GetRegData()->GetDatabaseArchiv() : QString(),
                       doc.GetRegData()
                           ? doc.GetRegData()->GetSchemaHostCSSZ()
                           : QString::fromLatin1(RegistryValues::kSchemaHostCSSZDefault))
    {
        if (const CAoZulRegData* reg = doc.GetRegData())
            m_zapisovace.SetHostyStatistiky(reg->GetSchemaHostMF(), reg->GetSchemaHostISPV());
        // The insurance notice sources ask the clerk for their options in the program.
        RegisterZdrojeZmenZP(m_tovarna, &m_volbyZdroju);
        RegisterZdrojOznamSocp(m_tovarna, &m_volbyZdroju);
        RegisterZdrojRegistrCSSZ(m_tovarna, &m_volbyZdroju);
        RegisterZdrojReldp09(m_tovarna, &m_volbyZdroju);
        RegisterZdrojEldp04(m_tovarna, &m_volbyZdroju);
        RegisterZdrojePotvrzeniOkno(m_tovarna, this, doc.GetKontext(), okno);
        RegisterZdrojCistMProUvery(m_tovarna, &m_volba);
        RegisterZdrojWord(m_tovarna);
        RegisterZdrojUzivSestavySoubor(m_tovarna);
        RegisterZdrojePotvDavSSP(m_tovarna, &m_volba, &m_volbyZdroju);
        RegisterZdrojePrijmySSP(m_tovarna, &m_volbyZdroju);
        // Exported 2009 record sheets become a batch on request from the yearly report lists.
        m_zapisovace.SetOtazkaDavkyReldp([this] {
            // The active view is read when the export asks, not when the bundle is built. Outside
            // the two yearly lists the condition stops before the question, so the clerk sees
            // nothing and the answer is no.
            const int pohled = GetActiveView();
            return (pohled == kPohledRocniSestavy || pohled == kPohledRocniZaPracovniky) &&
                   AskYesNoBox(platform::tr(kOtazkaDavkyReldp));
        });
        m_zapisovace.SetOtazkaPrepsat([okno](const QString& otazka) {
            // Any result other than Yes, including closing the box, keeps the existing file.
            return QMessageBox::question(okno, QString(), otazka,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
        m_zapisovace.SetOtazkaPrepsatSesit([okno](const QString& otazka) {
            return ShowYesAllQuestion(false, otazka, QString(), CUiMsgYesAllDlg::kIconInformation,
                                      okno);
        });
        m_zapisovace.SetTajnaCast(
            [okno](const COleDateTime& d) { return CUiExpCNBTajCast::Zadat(d, okno); });
        m_zapisovace.SetZpravaUzivateli(
            [okno](const QString& t) { QMessageBox::information(okno, QString(), t); });
        m_zapisovace.SetNahradyVL([okno](const std::vector<std::pair<QString, QString>>& n) {
            CUiVLExpReportDlg dialog(n, okno);
            dialog.exec();
        });
        // The pay slips' own window, with the Storno the export polls.
        m_zapisovace.SetPrubehVL([]() -> std::unique_ptr<CDaoProgress> {
            // A new window is made per call and its ownership passes to the caller, so its
            // lifetime is that of the export's pointer and not of this bundle.
            return std::make_unique<CZulpasProgDlg>(0, QString(), nullptr, true);
        });
        m_zapisovace.SetPoradoveCisloSM([okno](const QString& predani, int& cislo, bool& zvysit) {
            CUiExpSBMPorCislo dialog(predani, cislo, zvysit, okno);
            // Closed any other way, the dialog leaves the number and the choice as they were.
            if (dialog.exec() == QDialog::Accepted) {
                cislo = dialog.GetCislo();
                zvysit = dialog.GetZvysit();
            }
        });
        if (doc.GetRegData())
            m_zapisovace.SetUvozovkyUM(doc.GetRegData()->GetExportUMUvozovky());
        // With no data set open, Init is skipped. The registrations below still take the address
        // of m_data, so the set of registered reports does not depend on an open data set.
        if (CDaoZulpasData* data = m_kontext.GetData())
            m_data.Init(*data, doc.GetCasovyStav());
        // User reports of text files go to the data set's print-file folder.
        if (doc.GetRegData())
            m_data.SetSlozkaTisku(doc.GetRegData()->GetTiskoveSoubory());
        // The printed reports that read their work tables through this view's data service.
        RegisterSestavyVyplatnic(m_tisk, &m_data);
        RegisterSestavyMzdList(m_tisk, &m_data);
        CBoUzivSest::Register(m_tisk, &m_data);
        RegisterSestavyCssz(m_tisk, &m_data);
        RegisterSestavyDanovychDokladu(m_tisk, &m_data);
        RegisterSestavyReldp09(m_tisk, &m_data);
        RegisterSestavyEldp04(m_tisk, &m_data);
        RegisterSestavyPotvrzeni(m_tisk, &m_data);
        RegisterSestavyZdrPoj(m_tisk, &m_data);
        RegisterSestavyPrehlSrazek(m_tisk, &m_data);
        RegisterSestavySrazek(m_tisk, &m_data);
        RegisterSestavyHPrikazu(m_tisk, &m_data, [okno](const QString& t) {
            QMessageBox::warning(okno, QString(), t);
        });
        // The four registrations that follow share this folder; it is an empty string when there
        // is no registry data.
        const QString exportAdresar =
            doc.GetRegData() ? doc.GetRegData()->GetDatabaseArchiv() : QString();
        RegisterSestavyOpisuPM(m_tisk, &m_data, exportAdresar);
        RegisterSestavyOpisuCNB(m_tisk, &m_data, exportAdresar);
        RegisterSestavyOpisuUM(m_tisk, &m_data, exportAdresar);
        RegisterSestavyOpisuSM(m_tisk, &m_data, exportAdresar);
        RegisterSestavyDpzv(m_tisk, &m_data,
                            [okno](const QString& t) { QMessageBox::warning(okno, QString(), t); });
    }

    // The document's: the period state, data and user every run and service of the view take.
    const CBoFormKontext m_kontext;
    // The member order matters. C++ destroys members in reverse, so m_zapisovace and m_tovarna go
    // before the prompts m_volbyZdroju and m_volba whose addresses the source registrations
    // received, and m_tisk goes before m_data, which the report registrations point to. Keep a
    // borrowed member above its borrower.
    CDBSestavy m_data;
    // Starts from the default reports; the constructor then adds those that need m_data.
    CBoSestavyTovarna m_tisk = CBoSestavyTovarna::Vychozi();
    CBoZdrojeMzdyStroj m_stroj;
    CUiExportOkno m_exportOkno;
    // The prompts belong to the bundle and not to a run, so successive runs of one view use the
    // same objects.
    CUiVolbaObdobi m_volba;
    CUiDotazParametry m_parametry;
    CUiVolbyZdroju m_volbyZdroju;
    CBoZdrojeTovarna m_tovarna;
    CBoExportZapisovaceZakladni m_zapisovace;
};

// A run of the report lists with a progress window of its own. The window disables the main
// window while it exists: it closes once the run has released its sources (which may still
// show it), so the main window is usable again after every run.
class SestavViewBeh : public CZulpasZdrojeSestav
{
public:
    SestavViewBeh(CBoCasovyStav& stav, SestavViewZdroje& zdroje, QWidget* okno)
        : CZulpasZdrojeSestav(stav, &zdroje.m_data, zdroje.m_stroj),
          m_okno(std::make_unique<CZulpasProgDlg>(0, QString(), okno, true))
    {
        // The base class is constructed before m_okno exists, so the window can be attached only
        // here in the body.
        SetPrubeh(m_okno.get());
    }
    ~SestavViewBeh() override
    {
        // The steps must keep this order. The sources are released while the window is still
        // alive, then the base class forgets the window. After this body m_okno is destroyed, and
        // only then does the base destructor run; without the reset it would be left holding a
        // pointer to a deleted window.
        ReleaseZdroje();
        SetPrubeh(nullptr);
    }

private:
    std::unique_ptr<CZulpasProgDlg> m_okno;
};

// Makes a run ready to start. The bundle's context must hold a period state at this moment,
// because the run takes it by reference. The caller owns the result and must drop it before the
// bundle goes.
std::unique_ptr<CZulpasZdrojeSestav> sestavViewBeh(SestavViewZdroje& zdroje, QWidget* okno)
{
    auto beh = std::make_unique<SestavViewBeh>(*zdroje.m_kontext.GetCasovyStav(), zdroje, okno);
    // A run is new each time, so it has to be given the source factory and the two prompts again.
    beh->SetTovarna(zdroje.m_tovarna);
    beh->SetVolbaObdobi(&zdroje.m_volba);
    beh->SetDotazParametry(&zdroje.m_parametry);
    return beh;
}

// Shared wiring of the report lists. View must be constructible from the host, the context and the
// parent, and must offer OnCommand and a SetSluzby that accepts the services of CUiVSestavView.
template <class View> QWidget* vytvoritSestavView(const CBoFormKontext& kontext, QWidget* parent)
{
    CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
    if (!doc || !kontext.GetCasovyStav())
        return nullptr;
    auto* zdroje = new SestavViewZdroje(*doc, parent);
    auto* seznam = new View(zdroje, kontext, parent);
    // The bundle has to exist before the view, which takes it as its host, so ownership is settled
    // only now. Qt deletes children in the base destructor, after the view's own members are gone,
    // so services stored in the view never outlive the bundle they point to.
    zdroje->setParent(seznam);
    // This needs the finished view, hence it cannot be passed when the bundle is constructed.
    zdroje->SetPrikazy([seznam](int prikaz) { return seznam->OnCommand(prikaz); });
    CUiVSestavView::Sluzby sluzby;
    sluzby.beh = [zdroje, seznam] { return sestavViewBeh(*zdroje, seznam); };
    sluzby.tovarna = [zdroje](quint16 kod, const CAoSestParam& param) {
        // The report is printed for the month the view's runs start from.
        CBoCasovyStav* stav = zdroje->m_kontext.GetCasovyStav();
        // Without a period state the report is still created, just with no month given.
        if (!stav)
            return zdroje->m_tisk.CreateSestava(kod, param);
        // Built anew on each call, so a period changed in the meantime is followed. It is a local
        // object: its address is valid only until CreateSestava returns.
        const CBoMesicKontext mesic = CBoMesicKontext::VUziti(*stav);
        return zdroje->m_tisk.CreateSestava(kod, param, &mesic);
    };
    sluzby.jmenujeVyplnovatele = [zdroje](quint16 kod, const CAoSestParam& param) {
        return zdroje->m_tisk.JmenujeVyplnovatele(kod, param);
    };
    sluzby.ulozitJmeno = [doc](const QString& jmeno, const QString& prijmeni) {
        return doc->UlozitJmenoPrihlaseneho(jmeno, prijmeni);
    };
    sluzby.data = &zdroje->m_data;
    sluzby.exportOkno = &zdroje->m_exportOkno;
    sluzby.zapisovace = &zdroje->m_zapisovace;
    sluzby.aktualniPracovnik = [doc] {
        const std::optional<CAoIdPracPomer> klic = doc->GetAktualniPracovnik();
        // Employee id 0 stands for no current employee.
        return klic ? klic->GetPracId() : qint32(0);
    };
    sluzby.popisPracovnika = [doc] { return doc->GetPracovnikPopis(); };
    sluzby.vyberPracovniku = [doc] {
        std::vector<qint32> ids;
        // The ids keep the order of the selection and are not made unique: two keys with the same
        // employee id give it twice.
        for (const CAoIdPracPomerSort& klic : doc->GetVyber().GetPoradi())
            ids.push_back(klic.GetPracId());
        return ids;
    };
    sluzby.popisVyberu = [doc](bool po2008) { return doc->GetVyberFiltrText(po2008); };
    sluzby.vyberJednotek = [seznam, doc](qint32 druh) {
        std::vector<qint32> vyber;
        CUiVyberOrgJedn dialog(druh, &doc->GetCasovyStav(), seznam->window());
        // Cancelling and confirming without a unit both give an empty vector, so a result never
        // holds the kind alone.
        if (dialog.exec() != QDialog::Accepted || dialog.GetVysledek().empty())
            return vyber;
        // The first element is the kind as the dialog ended with it, not the one asked for; the
        // units follow. Kind 2 with units 14 and 15 gives 2, 14, 15.
        vyber.push_back(dialog.GetDruh());
        vyber.insert(vyber.end(), dialog.GetVysledek().begin(), dialog.GetVysledek().end());
        return vyber;
    };
    // Printing goes to the default printer without the printer dialog.
    sluzby.tiskarna = [](QPrinter& tiskarna) { return VychoziTiskarna(tiskarna); };
    sluzby.zapamatovat = [](qint64 data) {
        // The id is filed under the view active at the time of the call, and SetLookForId drops
        // that view's earlier text and item key. The 64-bit value is narrowed to 32 bits, so
        // larger values do not survive.
        GetZulpasItem().SetLookForId(GetAppStav().GetActiveView(), qint32(data));
    };
    sluzby.ulozitSkryti = [zdroje](quint16 kod, quint8 skryta) {
        const CBoFormKontext& k = zdroje->m_kontext;
        CDaoZulpasData* data = k.GetData();
        if (!data)
            return false;
        // The setting is stored by firm, user and report code. The true below means that the call
        // was made; false means that no data set was open.
        DataCast<CDaoZulpasDataSestavy>(data)->SetSestavaFiltrZobr(
            k.GetFirmaId(), k.GetUzivatel().GetId(), kod, skryta);
        return true;
    };
    // The feed is offered where opening the data set found the warehouse's procedure.
    sluzby.datovySklad = [zdroje] {
        const CDaoZulpasData* data = zdroje->m_kontext.GetData();
        return data && DataCast<CDaoZulpasDataZaklad>(data)->IsInitialised();
    };
    sluzby.zrusitSestavu = [zdroje](quint16 kod) {
        CDaoZulpasData* data = zdroje->m_kontext.GetData();
        // Success is exactly one deleted report; any other result, or no open data set, is
        // reported as false.
        return data && DataCast<CDaoZulpasDataSestavy>(data)->DeleteSestava(kod) == 1;
    };
    // The user-report form takes the definition as the pending object: its code in the high
    // half, its group in the low one.
    sluzby.formular = [](quint16 kod, quint8 skupina, bool novy) {
        CUiAppStav& stav = GetAppStav();
        // Must be set before the form is opened. Code 3 in group 2 gives 3 * 65536 + 2 = 196610.
        // The code is widened to unsigned first, because shifting a code of 32768 or more as a
        // signed int would overflow.
        stav.SetPendingObject(qint32((quint32(kod) << 16) | skupina));
        const bool otevreno =
            novy ? stav.OpenNewForm(CUiVSestavView::kViewFormular)
                 : stav.OpenEditForm(CUiVSestavView::kViewFormular, qint32(quint32(kod) * 65537u));
        if (!otevreno)
            stav.TakePendingObject();
    };
    sluzby.obrazek = [doc](int bitmapa) { return doc->GetImageIndex(bitmapa); };
    // The services are handed over last and as a whole; the local structure is moved from and must
    // not be used afterwards.
    seznam->SetSluzby(std::move(sluzby));
    return seznam;
}

} // namespace

QWidget* VytvoritSestavView(const CBoFormKontext& kontext, QWidget* parent)
{
    return vytvoritSestavView<CUiVSestavView>(kontext, parent);
}

QWidget* VytvoritSestavEldpView(const CBoFormKontext& kontext, QWidget* parent)
{
    return vytvoritSestavView<CUiVSestavEldpView>(kontext, parent);
}

// Repeats the wiring of the report lists with a service structure of its own, which here receives
// just the data service and the runs. The ownership rules are the same: the slip view becomes the
// parent of the bundle.
QWidget* VytvoritEldpListekView(const CBoFormKontext& kontext, QWidget* parent)
{
    CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
    if (!doc || !kontext.GetCasovyStav())
        return nullptr;
    auto* zdroje = new SestavViewZdroje(*doc, parent);
    auto* listek = new CUiEldpListekView(zdroje, kontext, parent);
    zdroje->setParent(listek);
    zdroje->SetPrikazy([listek](int prikaz) { return listek->OnCommand(prikaz); });
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &zdroje->m_data;
    sluzby.beh = [zdroje, listek] { return sestavViewBeh(*zdroje, listek); };
    listek->SetSluzby(std::move(sluzby));
    // The update comes after the command handler and the services are set, so that it already
    // finds them in place.
    listek->OnUpdate();
    return listek;
}
