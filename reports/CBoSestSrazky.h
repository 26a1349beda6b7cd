#pragma once

#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"
#include "db/recordsets/CAoPlatbaRadek.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <utility>

class CBoSestavyTovarna;
class CDBSestavy;

// The control list of the payment orders (report 11): the payments to bank accounts and to
// collecting media that no medium gathers, grouped as the collective payment orders group them
// (currency, priority, due date, paying account), each group on a page of its own under its
// due date, account and total, and within a group one block per way of payment and code. The
// pages hold only positions; a page's payments are read when it is drawn.
class CBoSestSrazky : public CBoSestava
{
public:
    static constexpr int kDruh = 11;

    CBoSestSrazky(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    const CAoSestStrana& GetVykreslena() const { return m_strana; }

private:
    void novaStrana(qint32 cislo);
    void addRadky(qint32 pozice, qint32 pocet, std::pair<qint32, qint32> castka, bool strana,
                  bool skupina, std::pair<qint32, qint32> celkem);
    void kreslit(const CAoSestPrvek& prvek);

    CDBSestavy* m_sestavy = nullptr;
    int m_radek = 0;
    int m_sirka = 0;
    CAoSestStrana m_strana;
    std::map<qint32, CAoPlatbaRadek> m_polozky;
};

void RegisterSestavySrazek(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
