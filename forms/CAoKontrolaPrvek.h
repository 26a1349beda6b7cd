#pragma once

#include "platform/COleDateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CBoFormKontext;

// The value side of one control as the validation map exchanges it, without the window: the
// text an edit shows, the chosen index of a combo, list, radio group or check box (-1 none),
// the items' texts and data, the date of a picker, and the state the map last applied
// (0 shown, 1 read-only or greyed, 3 hidden). A window keeps its widgets in step with it; an
// import or a test sets the values directly. Static labels carry the id -1.
class CAoKontrolaPrvek
{
public:
    CAoKontrolaPrvek() = default;
    explicit CAoKontrolaPrvek(int id) : m_nId(id) {}

    int m_nId = 0;
    QString m_text;
    qint32 m_nIndex = -1;
    QStringList m_polozky;
    QList<qint32> m_data;
    COleDateTime m_datum;
    // The applied state and the text limit (0 none) set when the controls are filled.
    int m_nStav = 0;
    int m_nMaxDelka = 0;
    // The exchange variant of the control's rule (number form, first button of a group).
    int m_nForma = 0;
    // The picture a button shows (a resource number as the form chose it), 0 for none.
    int m_nObrazek = 0;
};

// The controls of one form in window order, as the validation map sees them.
class IKontrolaOkno
{
public:
    virtual ~IKontrolaOkno() = default;
    // Every control and label in window (tab) order.
    virtual QList<CAoKontrolaPrvek*> GetPrvky() = 0;
    // The form context of the window the controls belong to; none for controls held in memory
    // until their run hands one (a map needs it).
    virtual const CBoFormKontext* GetKontext() const { return nullptr; }

    // The control with the id; none for -1 or an id the form does not have.
    CAoKontrolaPrvek* FindPrvek(int id);
};

// A form's controls held in memory: what an import or a test fills instead of a window.
class CAoKontrolaOkno : public IKontrolaOkno
{
public:
    CAoKontrolaOkno() = default;
    CAoKontrolaOkno(const CAoKontrolaOkno&) = delete;
    CAoKontrolaOkno& operator=(const CAoKontrolaOkno&) = delete;

    // Appends a control (or, with -1, a static label) and returns it.
    CAoKontrolaPrvek& AddPrvek(int id);
    // Appends a combo or list whose items carry these texts and data.
    CAoKontrolaPrvek& AddSeznam(int id, const QStringList& polozky, const QList<qint32>& data);

    QList<CAoKontrolaPrvek*> GetPrvky() override;
    // The form context a map built over these controls takes (a headless run's, which outlives
    // the map); a map cannot be built over controls without one.
    void SetKontext(const CBoFormKontext* kontext) { m_pKontext = kontext; }
    const CBoFormKontext* GetKontext() const override { return m_pKontext; }

    // The control's text; empty for an unknown id.
    QString GetText(int id);
    void SetText(int id, const QString& text);

private:
    std::vector<std::unique_ptr<CAoKontrolaPrvek>> m_prvky;
    const CBoFormKontext* m_pKontext = nullptr;
};
