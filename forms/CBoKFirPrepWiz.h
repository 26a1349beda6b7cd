#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class CBoCasovyStav;
class CDaoProgress;

// The controller of the recalculation page. The page has no fields and stores nothing itself;
// the controller runs the firm-wide recalculation of each of the page's buttons over all
// employees of the open firm.
class CBoKFirPrepWiz : public CAoKontrolaData
{
public:
    // The buttons of the page, in their rows; 5056, 5061 and 5062 are spare rows.
    static constexpr int kIdNemocenske = 5055;
    static constexpr int kIdRezerva1 = 5056;
    static constexpr int kIdDanAktualni = 5057;
    static constexpr int kIdDanMinuly = 5058;
    static constexpr int kIdSsp = 5059;
    static constexpr int kIdPreplatky = 5060;
    static constexpr int kIdRezerva2 = 5061;
    static constexpr int kIdRezerva3 = 5062;
    static constexpr int kIdPritomnost = 5063;
    static constexpr int kIdMinulost = 5064;

    static constexpr int kTitul = 6560;
    static constexpr int kText = 5155;
    static constexpr int kPracovnik = 5382;

    using ProgressFactory = std::function<std::unique_ptr<CDaoProgress>()>;

    CBoKFirPrepWiz(void*, qint32 id, const CAoParamDDX& param);

    // The window of the long runs; the progress window of the shell unless set.
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // Runs the work of the button; an empty text when it ended well or was cancelled, else
    // why it failed (the stored data are then as they were before the run).
    QString Prepocet(int tlacitko);
    // Whether the last run ended by the clerk's Cancel.
    bool IsZruseno() const { return m_zruseno; }
    // What the page's own walk over the employees told of the last run: its Cancel and the
    // employees it kept, the employees that failed; empty otherwise. The document's walks tell
    // the clerk themselves.
    const QString& GetZpravaPruchodu() const { return m_zpravaPruchodu; }

    // The sickness benefits: every employee's absences of the month split again and the month
    // computed, each employee saved as he is closed; false when the clerk cancelled the walk.
    bool PrepocetNemocenskych(CDaoProgress& progress);
    // The month tax state rebuilt from the stored employee months.
    void PrepocetPreplatkuDane(CDaoProgress& progress);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override {}
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int, int) override { return IsWindowValid(okno); }

private:
    std::unique_ptr<CDaoProgress> newProgress() const;
    void prepocetPrijmu(int tlacitko);

    ProgressFactory m_progressFactory;
    bool m_zruseno = false;
    QString m_zpravaPruchodu;
};
