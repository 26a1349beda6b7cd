#pragma once

#include "app/CZulpas40Doc.h"

#include <QList>
#include <QtGlobal>
#include <functional>

struct CAoHromadneParam;
class QWidget;

// The windows of the document's bulk run: for the employee open in the payroll engine, the
// monthly form of a new item through the routing table of new items, and the forms of the
// existing items as the monthly lists open them (in delete mode for a removal, read-only for
// viewing). The run stops through the multi-employee bar of those forms, never through a
// form's end code.
class CZulpasHromadneDialogy : public IHromadneDialogy
{
public:
    // `okno` gives the window the forms open over; `param` are the document's parameters,
    // whose relation-level flag decides whether an item of group 3 belongs to a relation; the
    // forms work in the document's context `kontext`.
    CZulpasHromadneDialogy(const CAoHromadneParam& param, const CBoFormKontext& kontext,
                           std::function<QWidget*()> okno);

    int NovaPolozka(quint16 kod, quint16 pomer) override;
    int ExistujiciPolozky(quint8 operace, quint16 kod, quint16 pomer) override;
    bool MaPolozku(quint16 kod, quint16 pomer) override;
    // The relations of the open employee; {0} for an item of the employee himself (tax and
    // insurance without the relation-level flag, advances and deductions). An ended relation
    // is one whose employment ended before the first day of the processed month.
    QList<quint16> GetPomery(bool preskocit) override;

    // Whether the code's items belong to the employee rather than to one of his relations.
    static bool IsPolozkaPracovnika(quint16 kod, bool pomerovy);

private:
    struct Klic
    {
        quint8 odkud = 0;
        quint16 kod = 0;
        quint8 cislo = 0;
        qint32 zacatek = 0; // the start of an absence, YYYYMMDD
    };
    QList<Klic> najitPolozky(quint16 kod, quint16 pomer) const;
    int otevritPolozku(const Klic& klic, quint8 operace, quint16 pomer);

    const CAoHromadneParam& m_param;
    CBoFormKontext m_kontext;
    std::function<QWidget*()> m_okno;
};
