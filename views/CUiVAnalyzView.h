#pragma once

#include "common/CAoObdobi.h"
#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"

#include <QList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <set>

class CZulpasProgDlg;

// "Výběr neaktivních pracovníků k odstranění": the employees of the open firm who have no
// relation left as of a chosen period and no data from that period on, each row marked by its
// check box; the marked employees are removed from the database with all their records. The
// list stays empty until an analysis runs; a rebuild empties it again.
class CUiVAnalyzView : public CZulpasList, public IPrikazyPohledu
{
    Q_OBJECT
public:
    static constexpr int kView = 44476;
    static constexpr int kCmdAnalyza = 44477;
    static constexpr int kCmdOznacitVse = 44478;
    static constexpr int kCmdZrusitOznaceni = 44479;
    static constexpr int kCmdOdstranit = 44480;
    static constexpr int kIkona = 376;
    static constexpr int kSloupcu = 7;
    // The analysis and the removal need an administrator.
    static constexpr quint8 kPravoSprava = 0x04;
    static constexpr int kOtazkaOdstranit = 10027;

    explicit CUiVAnalyzView(CZulpasListHost* host, const CBoFormKontext& kontext,
                            QWidget* parent = nullptr);

    // 1 enabled, 0 disabled, -1 not a command of this list.
    int GetCommandState(int prikaz) const override;
    bool OnCommand(int prikaz) override;

    // 44477: the settings from the dialog, then the analysis.
    void OnAnalyza();
    // The analysis with the given settings: the qualifying employees become the (marked) rows.
    void Analyzovat(const CAoObdobi& obdobi, int historie, const std::set<quint8>& druhy);
    void OnOznacitVse() { Oznacit(true); }
    void OnZrusitOznaceni() { Oznacit(false); }
    // 44480: after the question, the marked employees are deleted one by one.
    void OnOdstranit();
    // Sorts by the column; a second click on the same column turns the direction.
    void OnHeaderClick(int sloupec);

    bool IsOznacen(int row) const;
    int GetPocetOznacenych() const;
    const CAoObdobi& GetObdobiAnalyzy() const { return m_obdobi; }
    int GetHistorie() const { return m_nHistorie; }
    const std::set<quint8>& GetDruhy() const { return m_druhy; }
    int GetSmer(int sloupec) const { return m_smery.at(size_t(sloupec)); }

    // How the dialogs of the commands are answered (tests); by default the windows.
    using Progress = std::function<std::unique_ptr<CZulpasProgDlg>()>;
    void SetProgressFactory(Progress factory) { m_progress = std::move(factory); }

protected:
    int GetStartIndex(int index) const override { return index; }
    bool IsLocatorEmpty(const CZulpasListLocator&) const override { return true; }
    bool IsLocatorRow(const CZulpasListLocator&, int, qint64) const override { return false; }
    bool IsRowBeforeLocator(const CZulpasListLocator&, int, qint64) const override { return false; }
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    void Oznacit(bool oznacit);
    bool IsSpravce() const;
    std::unique_ptr<CZulpasProgDlg> otevritProgress(int rozsah);
    // Whether the open employee qualifies for the analysis settings.
    bool Vyhovuje(const CAoObdobi& obdobi) const;
    void pridatRadek();

    std::array<int, kSloupcu> m_smery{};
    CAoObdobi m_obdobi;
    int m_nHistorie = 0;
    std::set<quint8> m_druhy;
    Progress m_progress;
};
