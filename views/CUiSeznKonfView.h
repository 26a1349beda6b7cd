#pragma once

#include "ui/CZulpasList.h"
#include "views/SeznKonfData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CDaoProgress;
class CZulpasListHost;
class QWidget;

// The firm configuration lists of the main window, one class for fourteen view ids: per-unit
// payments, user labels, banks, accounts, liabilities, payees, collecting, payment and
// accounting media, cost objects, units, users, divisions and user code lists. Each list is
// filled by the data layer with the record's key as item data; the commands delete through
// the data layer with the refusals that keep referenced records, and the code lists move
// between data sets as KC text files.
class CUiSeznKonfView : public CZulpasList
{
public:
    static constexpr int kViewPlatbyUtvary = SeznKonfData::kPlatbyUtvary;
    static constexpr int kViewNavesti = SeznKonfData::kNavesti;
    static constexpr int kViewBanky = SeznKonfData::kBanky;
    static constexpr int kViewUcty = SeznKonfData::kUcty;
    static constexpr int kViewZavazky = SeznKonfData::kZavazky;
    static constexpr int kViewPrijemci = SeznKonfData::kPrijemci;
    static constexpr int kViewSberna = SeznKonfData::kSberna;
    static constexpr int kViewPlatebni = SeznKonfData::kPlatebni;
    static constexpr int kViewUcetniJednotky = SeznKonfData::kUcetniJednotky;
    static constexpr int kViewUtvary = SeznKonfData::kUtvary;
    static constexpr int kViewUzivatele = SeznKonfData::kUzivatele;
    static constexpr int kViewDivize = SeznKonfData::kDivize;
    static constexpr int kViewCiselniky = SeznKonfData::kCiselniky;
    static constexpr int kViewUcetniMedia = SeznKonfData::kUcetniMedia;

    static constexpr int kCmdImport = 44250;
    static constexpr int kCmdExport = 44252;
    static constexpr int kCmdExportVse = 44399;
    static constexpr int kCmdNavrat = 44245;
    static constexpr int kCmdPlatbyUtvary = 44242;
    // "Nový uživatel": 44401 "Personální" to 44406 "Vedoucí".
    static constexpr int kCmdNovyUzivatel = 44401;
    // Rights bit of a manager: only managers add users and move lists between data sets.
    static constexpr quint8 kPravoVedouci = 0x04;
    // The access code that denies a command.
    static constexpr int kPristupOdepren = 3;

    explicit CUiSeznKonfView(CZulpasListHost* host, const CBoFormKontext& kontext,
                             QWidget* parent = nullptr);

    // The folder the exchange files are written to and read from by default.
    void SetArchivSlozka(const QString& slozka) { m_archiv = slozka; }
    // Chooses the file of an import; empty when the user cancelled. The default asks in a file
    // dialog.
    void SetVyberSouboru(std::function<QString(const QString& slozka)> vyber)
    {
        m_vyberSouboru = std::move(vyber);
    }
    // The progress window of an import of code lists; the program's progress window without.
    void SetPrubeh(std::function<std::unique_ptr<CDaoProgress>()> prubeh)
    {
        m_prubeh = std::move(prubeh);
    }
    // Whether an import of labels replaces the filters of labels the firm has (the option
    // 5853); none cancels the import. The default asks with a check box.
    void SetVolbaPrepsat(std::function<std::optional<bool>()> volba)
    {
        m_volbaPrepsat = std::move(volba);
    }
    // Opens a form view of the workspace: the view, the value handed to it (an organisation or
    // medium kind, a label code) and the record's id (0 for a new record).
    using OtevritFormular =
        std::function<void(int formView, std::optional<qint32> pending, qint32 id)>;
    void SetOtevritFormular(OtevritFormular otevrit) { m_otevritFormular = std::move(otevrit); }
    // Opens the user form for the user (id) or for a new user of the rights (id 0), commits it
    // when confirmed; the form's result.
    using DialogUzivatele = std::function<int(qint32 id, quint8 prava)>;
    void SetDialogUzivatele(DialogUzivatele dialog) { m_dialogUzivatele = std::move(dialog); }
    // Shows a list in return mode with the record selected (the per-unit payments of a code).
    using OtevritSeznam = std::function<void(int viewId, qint32 id)>;
    void SetOtevritSeznam(OtevritSeznam otevrit) { m_otevritSeznam = std::move(otevrit); }
    // The remembered record: the payment code whose per-unit rows view 44108 shows.
    void SetZapamatovaneId(qint32 id) { m_zapamatovane = id; }
    qint32 GetZapamatovaneId() const { return m_zapamatovane; }

    // The commands of the lists' menus whose state the list decides (files, per-unit payments).
    static bool IsPrikazSeznamu(int commandId)
    {
        return commandId == kCmdImport || commandId == kCmdExport || commandId == kCmdExportVse ||
               commandId == kCmdPlatbyUtvary;
    }
    // Runs a command of the list; false when the list does not handle it.
    bool OnCommand(int commandId);
    // Whether a command is enabled; the handlers check the same again when they run.
    bool IsCommandEnabled(int commandId) const;

    // 44023: a new record of the list (false: the list has no insert of its own).
    bool OnInsert44023();
    // 44024: the selected record's form; the record buttons walk the list.
    void OnEdit();
    // The "new" sub-commands of the insert menus (44364-44438).
    bool OnNovy(int commandId);
    // Insert in a media list: the menu "Nové médium" of the list's `pocet` new-medium
    // commands from `prvniPrikaz`; the chosen one opens the new medium's form.
    void OnNoveMedium(int prvniPrikaz, int pocet);
    // Insert in a list whose records come in kinds: the menu `titulek` of the commands (id and
    // text) that make a record of each kind; the chosen one opens the new record's form.
    void OnNabidkaNovych(const QString& titulek, const QList<std::pair<int, QString>>& volby);
    // 44242 in the liabilities: the per-unit settings of the selected payment.
    void OnPlatbyUtvary();
    // 44022: the selected record after the list's question, or the reason why not.
    void OnDelete();
    // 44250 in view 44176: the code lists of a KC file chosen by the user.
    void OnImport();
    // 44252 in view 44176: the selected code list; 44399: every code list.
    void OnExport();
    void OnExportCiselniky();
    // The KC export of one list (or every list with -1); the path written, empty when nothing
    // was written.
    QString ExportCiselniky(int ciselnik);
    // The progress window of the imports and exports, titled `titul` with the open firm's name
    // and shown with the wait cursor.
    std::unique_ptr<CDaoProgress> Prubeh(int titul);
    // The KC import of the file; true when the file was read to its end and applied.
    bool ImportUzivCiselniky(const QString& cesta);
    // The UZIV_NAV export of the selected labels with the labels they refer to, in one file;
    // the path.
    QString ExportUzivNavesti();
    // The UZIV_NAV import of the file; the labels read before a faulty line are stored too.
    // The number of labels added.
    int ImportUzivNavesti(const QString& cesta, bool prepsat);

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    bool IsLocatorEmpty(const CZulpasListLocator& locator) const override;
    bool IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsRowShaded(int row, qint64 data) const override;
    QColor GetShadeColor(int row, qint64 data) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;

private:
    // The logged-in user is a manager and the current period is shown.
    bool IsSpravaSouboru() const;
    // Whether the user may insert and remove the lists' records.
    bool MaPravoZmen() const;
    bool Zeptat(int textId) const;
    void Oznamit(int textId, const QString& argument = {}) const;
    // The warning `text` over the window.
    void OznamitText(const QString& text) const;
    void ZrusitUzivatele(qint32 uzivatel);
    std::optional<bool> VolbaPrepsat();
    bool ZeptatAnoNe(const QString& text);
    void Formular(int formView, std::optional<qint32> pending, qint32 id);
    // The record of the row selected again after the list was refilled.
    void VybratZaznam(qint64 id);
    void FillUzivatele();
    void FillUcty();

    QString m_archiv;
    std::function<QString(const QString&)> m_vyberSouboru;
    std::function<std::optional<bool>()> m_volbaPrepsat;
    std::function<std::unique_ptr<CDaoProgress>()> m_prubeh;
    OtevritFormular m_otevritFormular;
    OtevritSeznam m_otevritSeznam;
    DialogUzivatele m_dialogUzivatele;
    qint32 m_zapamatovane = 0;
};
