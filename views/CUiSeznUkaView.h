#pragma once

#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CBoUzivUkazatele;
class CZulpasListHost;
class QWidget;

// What the indicator lists need of the document and of the UI state: the indicator holder,
// the access answers, the view's record locator, the refresh and the commands it hands on.
class IUkazateleDokument
{
public:
    virtual ~IUkazateleDokument() = default;

    virtual CBoUzivUkazatele& GetUkazatele() = 0;
    // The document runs in bulk-processing mode.
    virtual bool IsHromadne() const = 0;
    // Access answers: 0 full, 3 denied.
    virtual int GetInsertAccess(quint16 kod, bool pane) const = 0;
    virtual int GetEditAccess(bool pane) const = 0;
    virtual int GetDeleteAccess(bool pane) const = 0;
    // The view was opened to pick a record and hand it back.
    virtual bool IsReturnMode() const = 0;
    virtual void SetLokator(int viewId, const QString& text, qint32 id) = 0;
    // Stores the user's report selections.
    virtual void UlozNastaveni() = 0;
    // Empties both of the engine's lists of warnings the user has confirmed.
    virtual void ResetAcceptedWarnings() = 0;
    virtual void UpdateAllViews() = 0;
    // Posts a command to the list (the edit of the next row after a step).
    virtual void PostCommand(int prikaz) = 0;
    // The return command goes on to the document.
    virtual void Navrat() = 0;
    // Recomputes the stored indicator values of the firm after their columns changed.
    virtual void PrepocetUkazatelu() = 0;
};

// "Uživatelské ukazatele": the user-defined indicators, the columns of user reports 41 (per
// employee) and 42 (per relation). View 44130 edits the definitions of one set in the holder's
// working copies, which are stored when the view is left; view 44131 shows the open employee's
// values of the period in use. The pane flag chooses the per-relation set.
class CUiSeznUkaView : public CZulpasList, public IPrikazyPohledu
{
    Q_OBJECT
public:
    static constexpr int kViewDefinice = 44130;
    static constexpr int kViewHodnoty = 44131;
    static constexpr int kCmdZpet = 57643;
    static constexpr int kCmdUcetDal = 44362;
    static constexpr int kCmdUcetMaDati = 44363;
    static constexpr int kCmdImport = 44250;
    static constexpr int kCmdExport = 44252;
    static constexpr int kCmdNavrat = 44245;
    // The recalculation of the firm's stored indicator values, on the definitions' bar.
    static constexpr int kCmdPrepocet = 44302;
    static constexpr int kOtazkaPrepocetUkazatelu = 6807;
    static constexpr int kPristupPlny = 0;
    static constexpr int kPristupOdepren = 3;
    static constexpr int kOtazkaZruseni = 10111;
    static constexpr int kChybaReference = 16033;
    // A column's order number is one byte: a set of 255 columns takes no further one.
    static constexpr int kChybaSloupcu = 48391;
    static constexpr int kOtazkaPrepocet = 6810;
    static constexpr int kNazevPracovnika = 6808;
    static constexpr int kNazevPomeru = 6809;
    // The firm switch (bit 4 of the configuration's information word) that turns the user
    // indicators on; their definition files can be read and written only then.
    static constexpr qint32 kKonfigUkazatele = 0x10;
    static constexpr int kChybaTypPracovnika = 16046;
    static constexpr int kChybaTypPomeru = 16047;
    static constexpr int kOtazkaNavesti = 5854;
    static constexpr int kChybaSouboru = 61697;
    static constexpr int kChybaImportu = 15476;
    static constexpr int kExportHotovo = 5858;
    // Results of the column property sheet: confirmed, and confirmed with a step to the next
    // or the previous row.
    static constexpr int kIdOk = 1;
    static constexpr int kIdDalsi = 900;
    static constexpr int kIdPredchozi = 901;

    // What the column property sheet is opened with: the set's kind (1 per employee, 2 per
    // relation), the caption's string id, the key of the column (0 for a new one), the order
    // number a new column takes, the page to start on, the caller mode and parameter, and the
    // id the last sheet worked on.
    struct Zadani
    {
        int druh = 0;
        int nadpis = 0;
        quint8 klic = 0;
        int pozice = 0;
        int strana = 0;
        int rezim = 7;
        int parametr = -1;
        qint32 id = 0;
    };
    // What the sheet ended with: its result (confirmed: 1, 900 or 901), the order number of
    // the column it worked on, the page shown last and its id.
    struct Vysledek
    {
        int kod = 0;
        quint8 poradi = 0;
        int strana = 0;
        qint32 id = 0;
    };
    // Opens the sheet on the chosen set, which a confirmed sheet has committed its column into
    // when it returns. The document connects the user-report column sheet here.
    using Vlastnosti =
        std::function<Vysledek(const Zadani& zadani, CBoVector<CAoUSestSloupec>& sada)>;

    CUiSeznUkaView(CZulpasListHost* host, IUkazateleDokument& dokument,
                   const CBoFormKontext& kontext, QWidget* parent = nullptr);

    void SetVlastnosti(Vlastnosti vlastnosti) { m_vlastnosti = std::move(vlastnosti); }
    // The data set's archive folder: definition files are written there and looked for there.
    void SetArchivSlozka(const QString& slozka) { m_archiv = slozka; }
    // Chooses the definition file to import (starting in the folder); the file dialog without.
    void SetVyberSouboru(std::function<QString(const QString& slozka)> vyber)
    {
        m_vyberSouboru = std::move(vyber);
    }

    bool OnCommand(int prikaz) override;
    // -1 not a command of this list, else 0 disabled, 1 enabled.
    int GetCommandState(int prikaz) const override;
    bool SaveChanges() override;

    void OnInsert() override;
    // 44302: after question 6807 the pending definitions are stored, the firm's stored values
    // deleted and, where indicators keep values, computed again for the months chosen.
    void OnPrepocet();
    void OnEdit();
    void OnDelete();
    void OnReturn();
    // The set's columns from a definition file of the matching report type.
    void OnImport();
    // The set's columns written as the definition file of its report (41 or 42).
    void OnExport();

    qint32 GetZapamatovaneId() const { return m_zapamatovaneId; }
    qint32 GetIdVlastnosti() const { return m_idVlastnosti; }

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    bool IsLocatorEmpty(const CZulpasListLocator& locator) const override;
    bool IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const override;

private:
    bool IsDefinice() const { return GetActiveView() == kViewDefinice; }
    void FillHodnoty();
    // Opens the sheet for a new column (klic 0) or the column of the key, and commits it.
    void Upravit(quint8 klic);
    void Vybrat(int radek);
    bool IsUkazatelePovoleny() const;
    void Oznamit(int textId, const QString& argument, bool chyba);

    IUkazateleDokument& m_dokument;
    Vlastnosti m_vlastnosti;
    QString m_archiv;
    std::function<QString(const QString&)> m_vyberSouboru;
    qint32 m_zapamatovaneId = 0;
    qint32 m_idVlastnosti = 0;
    int m_strana = 0;
};
