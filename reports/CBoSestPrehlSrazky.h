#pragma once

#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "reports/stores/CAoPlatbaSkupina.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;

// The deductions overview (report 9): the payments of the deductions run grouped by their way
// of payment and code, each group with its captions, one line per payment (two in the complete
// variant when a way is given) and a footer with the count and sum, each way closed by a
// recapitulation of its codes and starting a page of its own. The pages hold only position
// ranges; a page's payments are read when it is drawn. The variants draw the columns.
class CBoSestPrehlSrazky : public CBoSestava
{
public:
    static constexpr int kRadku = 50;

    CBoSestPrehlSrazky(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int PreparePages(int firstPage) override;
    void DrawPage(CAoTiskInfo& info) override;
    // The pages laid out, which the base counts from the report's first page to its last.
    int BuildPages() override { return int(m_definice.PocetStran()); }

    // The text of a way of payment.
    static QString GetZpusobText(quint8 zpusob);
    // 2 for the employee's own items (advances and deductions), else 1 (payments to a payee).
    static int GetDruhPolozky(qint32 kod);
    quint16 GetVarianta() const;
    // The page drawn last, with its drawing elements.
    const CAoSestStrana& GetVykreslena() const { return m_strana; }

protected:
    virtual void DrawPolozka(qint32 pozice, int y);
    virtual void DrawPolozka2(qint32 pozice, int y);
    virtual void DrawZahlavi(qint32 pozice, int y);
    virtual void DrawZahlavi2(qint32 pozice, int y);
    // The payment at the position becomes the current one; false when the page has none.
    bool FindPolozka(qint32 pozice);
    const CAoPlatbaRadek& Polozka() const { return m_polozka; }
    CAoSestStrana& Strana() { return m_strana; }
    quint16 RokSestavy() const;

private:
    bool dvouradkova(quint8 zpusob) const;
    void novaStrana(int& radek);
    void prvek(int druh, int radek, const QString& text);
    void rekapitulace(quint8 zpusob, const QString& mena, int& radek);
    void kreslit(const CAoSestPrvek& prvek);

    CDBSestavy* m_sestavy = nullptr;
    std::vector<CAoPlatbaSkupina> m_skupiny;
    CAoSestStrana m_strana;
    std::map<qint32, CAoPlatbaRadek> m_polozky;
    CAoPlatbaRadek m_polozka;
};

// Variant 0: who, amount and the way's payment details, or what is still to pay.
class CBoSestSrazStand : public CBoSestPrehlSrazky
{
public:
    using CBoSestPrehlSrazky::CBoSestPrehlSrazky;

protected:
    void DrawPolozka(qint32 pozice, int y) override;
    void DrawZahlavi(qint32 pozice, int y) override;

private:
    bool zbyvaPlati() const;
};

// Variant 1: who, amount, still to pay, the previous month and the change.
class CBoSestSrazZaklUdaje : public CBoSestPrehlSrazky
{
public:
    using CBoSestPrehlSrazky::CBoSestPrehlSrazky;

protected:
    void DrawPolozka(qint32 pozice, int y) override;
    void DrawZahlavi(qint32 pozice, int y) override;
};

// Variant 2: who with the personal number, amount, the payment details or the note.
class CBoSestSrazPodrobUdaje : public CBoSestPrehlSrazky
{
public:
    using CBoSestPrehlSrazky::CBoSestPrehlSrazky;

protected:
    void DrawPolozka(qint32 pozice, int y) override;
    void DrawZahlavi(qint32 pozice, int y) override;
};

// Variant 3: the basic line and, for a payment with a way, the payment details and the note.
class CBoSestSrazKomplet : public CBoSestPrehlSrazky
{
public:
    using CBoSestPrehlSrazky::CBoSestPrehlSrazky;

protected:
    void DrawPolozka(qint32 pozice, int y) override;
    void DrawPolozka2(qint32 pozice, int y) override;
    void DrawZahlavi(qint32 pozice, int y) override;
    void DrawZahlavi2(qint32 pozice, int y) override;

private:
    QString m_poznamka;
};

// The four variants of the deductions overview under their class names.
void RegisterSestavyPrehlSrazek(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
