#pragma once

#include "forms/CBoKNavestiUzivWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class CAoFiltryNavesti;
class CUiListCtrlEx;
class QLabel;
class QTreeWidget;
class QWidget;

// The form of a user label: its name and note, and the check list of the wage components of
// classes 1 to 6 that the label's filters take. Opens as a new label unless a stored one is
// given before the first update.
class CUiKNavestiUzivFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 16006;
    static constexpr int kCmd = 44100;
    static constexpr int kIdNazev = 6164;
    static constexpr int kIdPoznamka = 6165;
    static constexpr int kIdExport = 6268;
    static constexpr int kIdImport = 6267;
    static constexpr int kIdSeznam = 6157;
    static constexpr int kIdPocet = 6260;
    // "Filtry": the label's filter list.
    static constexpr int kCmdFiltry = 44303;

    explicit CUiKNavestiUzivFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // The stored label to show; 0 (the default) for a new one.
    void SetNavesti(qint16 kod) { m_kod = kod; }
    // The label's file operations, which the application supplies (the files are the label
    // list's): export of the label's code, import into the firm's labels. Without them the
    // buttons stay greyed.
    using SouborNavesti = std::function<void(qint16 kod)>;
    // The import is handed the code of the label shown and gives the code of the label to show
    // after it (the file's last label as stored), none when nothing was taken.
    using ImportNavesti = std::function<std::optional<qint16>(qint16 kod)>;
    void SetSoubory(SouborNavesti exportovat, ImportNavesti importovat);
    // "Export návěští >>": the form is validated and saved first; only then is the label
    // exported. "<< Import návěští": the import, then the label it names shown with its filters
    // read again.
    void OnExport();
    void OnImport();
    // "Filtry": the form is validated and saved first; then the label's filter list opens
    // with the label's code.
    void SetFiltry(SouborNavesti otevrit) { m_filtry = std::move(otevrit); }
    bool OnCommand(int prikaz) override;
    CBoKNavestiUzivWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void OnInitialUpdate() override;
    void RegisterControls() override;
    void UpdateControls() override {}

    // Double click on the list: the selected component's definition, read-only; the record
    // buttons move to the next or previous row and show its definition on the same page.
    void OnSeznamDblClk();
    int GetStranka() const { return m_stranka; }

    // Fills the list with the defined components of classes 1 to 6 that the filters accept,
    // code and name, and writes their number into `pocet` when given. The number of rows; -1
    // when the list refused a row (the count is then left as it was).
    static int NaplnSeznamSlozek(QTreeWidget* seznam, const CAoFiltryNavesti& filtry, QLabel* pocet,
                                 const CBoFormKontext& kontext);

private:
    CBoKontrolaMapa<CBoKNavestiUzivWiz> m_mapa;
    CUiListCtrlEx* m_seznam = nullptr;
    QLabel* m_pocet = nullptr;
    qint16 m_kod = 0;
    SouborNavesti m_export;
    ImportNavesti m_import;
    SouborNavesti m_filtry;
    // The page of the component sheet shown last.
    int m_stranka = 0;
};
