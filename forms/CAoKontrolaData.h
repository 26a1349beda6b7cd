#pragma once

#include "common/CAoParamDDX.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CBoFormKontext.h"

#include <QList>
#include <QString>
#include <optional>

class CAoImportLog;
class CAoKontrolaMapa;
class CAoKontrolaPrvek;
class CDataExchange;
class IKontrolaOkno;
class IKontrolaZpravy;

// The exchange parameters of a controller built for a context: the controller, and the blocks it
// builds with the same parameters, work in that context from their construction on (their
// defaults already read its firm and period). A form's map builds its controller with its
// window's; code that builds a controller on its own hands the context it works in.
class CAoParamKontextDDX : public CAoParamCasovyStavDDX
{
public:
    CAoParamKontextDDX(const CAoParamDDX& param, const CBoFormKontext& kontext);

    const CBoFormKontext& GetKontext() const { return m_kontext; }

private:
    CBoFormKontext m_kontext;
};

// The base of every form controller: the values a form edits, their defaults, checks and
// saving, and the results (warnings, field faults) collected while checking. A controller may
// have child controllers (sub-forms, address blocks) that take part in its validation, its
// modified and read-only flags and its collected results. The same controller serves a window
// and a headless import: the window reports results through a message presenter, an import
// writes them to its log.
class CAoKontrolaData
{
public:
    // One collected result: the code, the "%s" values of its message (separated by line
    // breaks) and the controller it belongs to.
    struct Vysledek
    {
        int kod = 0;
        QString argument;
        const CAoKontrolaData* zdroj = nullptr;
    };

    // Direction of ExchangeValue: 0 field to control, otherwise control to field.
    static constexpr int kSmerLoad = 0;
    static constexpr int kSmerSave = 1;

    CAoKontrolaData(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);
    CAoKontrolaData(const CAoKontrolaData&) = delete;
    CAoKontrolaData& operator=(const CAoKontrolaData&) = delete;

    virtual ~CAoKontrolaData();
    // Modified: this controller or any child.
    virtual bool IsModified() const;
    // The children first (the first non-zero code wins), then the controller's own Validate.
    // A read-only controller passes with 0.
    virtual int ValidateAll(int mode);
    // ValidateAll as the windows run it: a computation that left its range (CZulpasException)
    // gives kKodMimoRozsahVypoctu, so that the form stays open and the program goes on.
    int ValidateShown(int mode);
    // The controller's own checks: 0 or a result code. The base accepts.
    virtual int Validate(int mode);
    // Stores the values: 0 or an error code. The base stores nothing.
    virtual int Save(int mode);
    // Save as the windows run it: a write that the data layer refused (its record changed by
    // another user since it was read, a text too long for its field) or a computation that left
    // its range is shown with its message and gives 14999, so that the program goes on.
    int SaveShown(int mode);
    // The two walks over the children: validation and saving, first non-zero code wins.
    virtual int ValidateChildren(int mode);
    virtual int SaveChildren(int mode);
    // The message of a code: the string-table text with the argument's values in its "%s".
    virtual void GetMessageText(QString& text, int kod, const QString& argument) const;
    // Writes the collected results (and a non-zero code) as import-log lines; returns the
    // first error code, 0 when there was none.
    virtual int WriteLog(int kod, CAoImportLog& log, const QString& argument);
    // Shows a code and then the collected results of this controller and its children;
    // returns the first that stands (an error, a warning answered No, a field fault, 14999),
    // else 0.
    virtual int ReportResult(int kod);
    // The result-code helpers: ask or show one code (0 and 14999 silent 0; an error shown and
    // returned; a warning asked, No returns it), a field fault with the focus on its control,
    // and the collected results alone.
    virtual int AskResult(int kod, const QString& argument = {});
    virtual int ShowError(int kod, const QString& argument = {});
    virtual int ReportFieldFault(int kod);
    virtual int ReportCollected();
    virtual void SetDefaults() = 0;
    // Clears the modified flag and the collected results; 0.
    virtual int ClearResults();
    // Runs before the controls are filled.
    virtual void AfterLoad() = 0;
    // Prepares one control (fills an empty combo, sets a picture); non-zero when handled.
    virtual int SetupControl(IKontrolaOkno* okno, int controlId, int typ) = 0;

    // A child takes part in validation, saving and the flags; none is ignored.
    void AddChild(CAoKontrolaData* child);
    const QList<CAoKontrolaData*>& GetChildren() const { return m_children; }

    // Collects a result: 0 and 14999 are accepted, warnings and field faults are collected;
    // 1 for these, 0 for an error (not collected).
    int AddResult(int kod, const QString& argument = {});
    int AddResult(int kod, const CAoKontrolaData* zdroj);
    const QList<Vysledek>& GetResults() const { return m_vysledky; }
    // The results of this controller and, in turn, of its children.
    QList<Vysledek> GetAllResults() const;

    // The plain exchange of one bound value (see KontrolaLoad/KontrolaSave): direction 0 shows
    // the field in the control and returns 0; otherwise stores the control's value and, when it
    // changed, marks the controller modified, clears the collected results of the controller
    // and its children and returns non-zero.
    int ExchangeValue(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // A field callback for an amount in whole crowns (a 32-bit field): the plain exchange, but
    // an amount whose hundredths the computation's 32 bits cannot hold (21 474 837 Kč and more)
    // is refused before the field changes, with CZulpasException, which the validation map
    // shows as the field's fault. Returns 0.
    int ExchangeKoruny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    static bool IsWindowValid(const IKontrolaOkno* okno) { return okno != nullptr; }

    void MarkModified() { SetModified(true); }
    void SetModified(bool modified);
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetDeleteMode(bool deleteMode) { m_bDeleteMode = deleteMode; }
    bool IsDeleteMode() const { return m_bDeleteMode; }

    CAoKontrolaData* GetOwner() const { return m_pVlastnik; }
    qint32 GetId() const { return m_nId; }
    // The controller's own copy of the exchange parameters (with the period source, when the
    // parameters given had one).
    const CAoParamDDX& GetParamDDX() const { return m_param; }

    // Where results are reported (set by the window, or by a headless run); none answers every
    // question No and shows nothing. Children report through their parent's presenter.
    void SetZpravy(IKontrolaZpravy* zpravy) { m_pZpravy = zpravy; }
    IKontrolaZpravy* GetZpravy() const;
    // The validation map whose message controls receive the focus.
    void SetMapa(const CAoKontrolaMapa* mapa) { m_pMapa = mapa; }
    // The form context the controller works in: its owner's, else that of the controller it is
    // a part of (SetKontextZdroj), else the one it was handed (with its parameters, by its map,
    // which hands its window's, or by the code that builds it on its own). A controller with
    // none of these is a programming error: an assertion, else std::logic_error.
    const CBoFormKontext& GetKontext() const;
    void SetKontext(const CBoFormKontext& kontext) { m_kontext = kontext; }
    // A block another controller holds without making it its child (an address or organisation
    // it loads on its own) works in that controller's context.
    void SetKontextZdroj(const CAoKontrolaData* zdroj) { m_pKontextZdroj = zdroj; }

protected:
    // The message of a code for showing: GetMessageText of the controller the result belongs to.
    QString MessageOf(int kod, const QString& argument, const CAoKontrolaData* zdroj) const;
    int MessageControlOf(int kod) const;

private:
    int ReportOne(const Vysledek& vysledek);
    void ClearAllResults();

    CAoKontrolaData* m_pVlastnik = nullptr;
    qint32 m_nId = 0;
    CAoParamCasovyStavDDX m_param;
    QList<CAoKontrolaData*> m_children;
    QList<Vysledek> m_vysledky;
    bool m_bReadOnly = false;
    bool m_bDeleteMode = false;
    bool m_bModified = false;
    IKontrolaZpravy* m_pZpravy = nullptr;
    const CAoKontrolaMapa* m_pMapa = nullptr;
    const CAoKontrolaData* m_pKontextZdroj = nullptr;
    std::optional<CBoFormKontext> m_kontext;

    // ---- form windows ----
public:
    // Exchanges one control of a window directly by the field type code and the control's
    // number form (the rule's linked value), with the controller's exchange parameters; a
    // refused text fails the exchange as the exchange routines do.
    void ExchangeControl(CDataExchange* pDX, int nIDC, int typ, const KontrolaPole& pole,
                         int forma);
    // Forgets the results collected by the controller and its children; the modified flag stays.
    void ClearCollectedResults() { ClearAllResults(); }
};
