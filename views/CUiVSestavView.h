#pragma once

#include "reports/CBoNumIntervals.h"
#include "reports/CBoSestParametry.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CZulpasList.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CAoSestParam;
class CBoExportOkno;
class CBoExportZapisovace;
class CDBSestavy;
class CZulpasZdrojeSestav;
class QPrinter;

// The report screens: the report definitions of one category that the logged-in user may use,
// one row per definition, in the category's order. The clerk marks rows and creates their data
// (for the employee selection, one employee, the listed employees, organisation units or the
// whole firm), previews and prints the created reports, exports them through the five export
// drivers and hides reports from the list. Row item data: data code << 16 | report id.
class CUiVSestavView : public CZulpasList
{
    Q_OBJECT
public:
    // The open firm's data, the firm and the logged-in user, as the parameter sheet works for
    // them.
    static CBoSestParametry::Kontext KontextParametru(const CBoFormKontext& kontext);
    // ---- creation ----
    static constexpr int kCmdVytvorit = 44254;
    static constexpr int kCmdVytvoritObdobi = 44258;
    static constexpr int kCmdVytvoritFirma = 44276;
    static constexpr int kCmdVytvoritFirmaObdobi = 44277;
    static constexpr int kCmdVytvoritAuto = 44255;
    static constexpr int kCmdVytvoritZalohy = 44267;
    static constexpr int kCmdVytvoritZalohyAuto = 44268;
    static constexpr int kCmdVytvoritCast1 = 44270;
    static constexpr int kCmdVytvoritCast1Auto = 44271;
    static constexpr int kCmdVytvoritCast2 = 44273;
    static constexpr int kCmdVytvoritCast2Auto = 44274;
    static constexpr int kCmdVytvoritPracovnik = 44256;
    static constexpr int kCmdVytvoritPracovnikObdobi = 44259;
    static constexpr int kCmdVytvoritVyber = 44257;
    static constexpr int kCmdVytvoritVyberObdobi = 44260;
    static constexpr int kCmdVytvoritJednotky = 44261;
    static constexpr int kCmdVytvoritJednotkyObdobi = 44262;
    // ---- printing and preview ----
    static constexpr int kCmdTisk = 57607;
    static constexpr int kCmdTiskPrimo = 57608;
    static constexpr int kCmdTiskFormular = 44037;
    static constexpr int kCmdNahled = 57609;
    static constexpr int kCmdNahledFormular = 44036;
    // ---- exports ----
    static constexpr int kCmdExport = 44263;
    static constexpr int kCmdExportZalohy = 44269;
    static constexpr int kCmdExportCast1 = 44272;
    static constexpr int kCmdExportCast2 = 44275;
    static constexpr int kCmdExportTiskarna = 44264;
    static constexpr int kCmdExportXml = 44265;
    static constexpr int kCmdExportXls = 44486;
    static constexpr int kCmdExportPdf = 44266;
    static constexpr int kCmdExportDwh = 44482;
    // ---- list ----
    static constexpr int kCmdNezobrazovat = 44531;
    // ---- definitions ----
    static constexpr int kCmdParametry = 44368;
    static constexpr int kCmdZrusitSestavu = 44279;
    static constexpr int kCmdNovaSestava = 44278;
    static constexpr int kCmdOpravitSestavu = 44280;
    // The form of a user-defined report.
    static constexpr int kViewFormular = 44090;

    // The view commands of the categories.
    static constexpr int kViewFormulare = 44145;
    static constexpr int kViewMesicni = 44146;
    static constexpr int kViewRocni = 44147;
    static constexpr int kViewUzivatelske = 44148;
    static constexpr int kViewMedia = 44149;
    static constexpr int kViewDotazy = 44152;
    static constexpr int kViewDesigner = 44185;
    static constexpr int kViewWord = 44474;

    static constexpr quint16 kBezDat = 25000;
    static constexpr int kZpravaBezDat = 6672;
    static constexpr int kPrvniNadpis = 5622;
    static constexpr int kSloupcu = 7;

    // What the view needs of the program around it.
    struct Sluzby
    {
        // A new run manager with its source factory, report data service and progress window.
        std::function<std::unique_ptr<CZulpasZdrojeSestav>()> beh;
        // The printed report of a code.
        CZulpasSestavy::Tovarna tovarna;
        // Whether the report names who made it.
        std::function<bool(quint16 kod, const CAoSestParam&)> jmenujeVyplnovatele;
        // Stores the logged-in user's own name; false when it was refused.
        std::function<bool(const QString& jmeno, const QString& prijmeni)> ulozitJmeno;
        // The report data service the export writers read.
        CDBSestavy* data = nullptr;
        CBoExportOkno* exportOkno = nullptr;
        CBoExportZapisovace* zapisovace = nullptr;
        // The id of the current employee of the employee selection (0: none) and its text.
        std::function<qint32()> aktualniPracovnik;
        std::function<QString()> popisPracovnika;
        // The ids of the employees listed in the employee selection.
        std::function<std::vector<qint32>()> vyberPracovniku;
        // The employee pre-selection as text, in its form for 2009 and later with `po2008`.
        std::function<QString(bool po2008)> popisVyberu;
        // The unit kind and the chosen units for a kind offered first; empty when cancelled.
        std::function<std::vector<qint32>(qint32 druh)> vyberJednotek;
        // Readies the printer of a print command; false when there is none, and the print
        // dialog then asks for one.
        std::function<bool(QPrinter&)> tiskarna;
        // The acted-on row's item data, so that the rebuilt list selects it again.
        std::function<void(qint64)> zapamatovat;
        // Stores the report's hidden flag for the user; false when the database refused it.
        std::function<bool(quint16 kodLst, quint8 skryta)> ulozitSkryti;
        // The database export's flag: the data set has the data warehouse.
        std::function<bool()> datovySklad;
        // Removes a user-defined report with its columns, filters, data and settings; false
        // when the database refused it (nothing is removed then).
        std::function<bool(quint16 kodLst)> zrusitSestavu;
        // Opens the user-report form: for a new definition under `kod`, or on the stored
        // definition `kod`; `skupina` is the definition's group.
        std::function<void(quint16 kod, quint8 skupina, bool novy)> formular;
        // The index the document's image map gives a bitmap of the column headers.
        std::function<int(int bitmapa)> obrazek;
    };

    explicit CUiVSestavView(CZulpasListHost* host, const CBoFormKontext& kontext,
                            QWidget* parent = nullptr);
    ~CUiVSestavView() override;

    void SetSluzby(Sluzby sluzby) { m_sluzby = std::move(sluzby); }

    // The commands only the report screens serve (not the shared print and edit commands).
    static bool IsPrikazSestav(int prikaz);
    // The category of a view command; 0 for another command.
    static quint8 SkupinaPohledu(int viewId);
    // The key of the order index: category, sort text, list type, kind, data code, name, id.
    static QString KlicPoradi(quint8 skupina, quint16 kodLst, const CAoSestParam& param);
    // The organisation-unit kind offered for a report id.
    static qint32 DruhJednotek(quint16 kodLst);

    quint8 GetSkupina() const { return m_skupina; }
    const CAoSestParam* FindSestava(quint16 kodLst) const;
    // The report ids of the rows, in list order.
    std::vector<quint16> GetKodyRadku() const;
    std::vector<int> GetVybraneRadky() const;

    // 1 enabled, 0 disabled, -1 not a command of this view.
    virtual int GetCommandState(int prikaz) const;
    // A menu item's text as the selection makes it ("sestavy" -> "sestav" for several rows).
    QString GetCommandText(int prikaz, const QString& text) const;
    bool IsCommandChecked(int prikaz) const;
    // Whether a submenu of the creation commands is offered, the submenu named by its first
    // command: 1 enabled, 0 disabled, -1 not such a submenu.
    int GetPodmenuState(int prvniPrikaz) const;
    virtual bool OnCommand(int prikaz);

    // ---- the commands' steps ----
    void CreateOznacene(bool zalohy, bool cast1, bool cast2, bool celaFirma, bool volbaObdobi);
    void CreateAutomaticke(bool zalohy, bool cast1, bool cast2);
    void CreateProPracovnika(bool volbaObdobi);
    void CreateProVyber(bool volbaObdobi);
    void CreateZaJednotky(bool volbaObdobi);
    virtual bool CollectTisk(bool stopFirst);
    void Preview();
    void Tisk();
    void Export(int prikaz);
    void Nezobrazovat();
    // Opens the parameter sheet of the selected report and stores what it hands back.
    void OnParametry();
    // Removes the selected user-defined report after a question, unless another user works
    // with the report definitions.
    void OnZrusSestavu();
    // A new user-defined report under the first free id of the view's range, in its form.
    void OnNovaSestava();
    // The insert of the word-processor view: the new definition `kod` entered on its page.
    void VlozitWord(quint16 kod);
    // The selected user-defined report in its form.
    void OnOpravSestavu();
    // The lowest id of the view's range that no definition of the firm uses; 0 when every id
    // is taken.
    static quint16 VolnyKod(int viewId, const std::set<quint16>& pouzite);

    CZulpasSestavy& GetTiskovyStav() { return m_tisk; }
    const CBoNumIntervals& GetIntervaly() const { return m_intervaly; }
    // The pages the last print or preview drew.
    int GetVytisknuto() const { return m_vytisknuto; }

protected:
    const Sluzby& GetSluzby() const { return m_sluzby; }
    // Whether the print command prints into the pre-printed form.
    bool IsFormular() const { return m_formular != 0; }
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    bool IsColumnResizable(int column) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;
    // The report id a row's item data stands for: its low word, the report's id.
    virtual quint16 KodPolozky(qint64 polozka) const { return quint16(polozka & 0xFFFF); }
    // What an export hands its driver for the stored definition `ulozena`: the definition
    // itself (none), or a view whose rows are not definitions gives one made for its row.
    virtual std::optional<CAoSestParam> DefiniceExportu(int prikaz,
                                                        const CAoSestParam& ulozena) const
    {
        Q_UNUSED(prikaz);
        Q_UNUSED(ulozena);
        return std::nullopt;
    }

private:
    void BuildPoradi();
    bool IsSkryvani() const;
    // The header image of a bitmap (-1 without the document's image map); of the hidden
    // mark's column by the category's hiding.
    int obrazekZahlavi(int bitmapa) const;
    int obrazekSkryvani() const;
    // Whether the user may insert and remove definitions in this view now.
    bool IsZmenaDefinic() const;
    bool IsVlastniSeznam() const;
    // Whether the period in use pays out in two parts.
    bool IsVyplataVCastech() const;
    quint16 kodRadku(int row) const;
    const CAoSestParam* definiceRadku(int row) const;
    void zapamatovat(int row) const;
    bool nejakyVybrany(const std::function<bool(quint16, const CAoSestParam&)>& podminka) const;
    bool dataPotreba() const;
    // A user without a name is asked for it once before a run or output of reports that name
    // who made them (the marked ones, or those made every month); "Storno" leaves it empty.
    void zjistitJmenoVyplnovatele(bool automaticke);
    // The run of a creation command; its user queries read the document's current employee.
    std::unique_ptr<CZulpasZdrojeSestav> novyBeh() const;
    void pridatOznacene(CZulpasZdrojeSestav& beh) const;
    void dokoncit(CZulpasZdrojeSestav& beh);
    bool podporujeExport(int prikaz, quint16 kod, const CAoSestParam& param) const;
    bool uzavreno(const CAoSestParam& param, int prikaz) const;

    Sluzby m_sluzby;
    CZulpasSestavy m_tisk;
    CBoNumIntervals m_intervaly;
    std::map<QString, quint16> m_poradi;
    quint8 m_skupina = 0;
    quint8 m_formular = 0;
    int m_vytisknuto = 0;
};
