#pragma once

#include "reports/CBoZdrojDpzvd2.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <list>
#include <map>
#include <vector>

class CBoMzdaS;
class CBoPracMes;

// The month's tax sums of an employee month that the settlement of tax on employment income
// reads: taxable income (value, rate, units and the flag of its last item), advance tax, tax
// entered as amounts split by flag 0x40 into the month's own (Z40, J40, D40) and earlier
// periods' (ZK, JK, DK), the reliefs, the monthly bonus, the annual settlement's tax (Ra) and
// supplement (Rb) and the employee's insurance. An item of the month itself counts with
// `vlastni`; one whose origin is month m when element m-1 of the mask is set.
struct CAoDpzvZ2Sumy
{
    qint64 h3004 = 0, s3004 = 0, j3004 = 0;
    bool priznak = false;
    qint64 h3008 = 0;
    qint64 z40 = 0, j40 = 0, d40 = 0;
    qint64 zk = 0, jk = 0, dk = 0;
    qint64 h3070 = 0, h3075 = 0, h3076 = 0;
    qint64 ra = 0, rb = 0;
    qint64 ins = 0;

    static CAoDpzvZ2Sumy Secti(const std::list<CBoMzdaS>& dane, bool vlastni,
                               const std::array<quint8, 12>& maska);
    // The advance tax after relief: 3008, 3010 of the month itself, 3070 and 3075.
    qint64 GetZalohaPoSleve() const { return h3008 + z40 + h3070 + h3075; }
};

// The settlement of tax on employment income (data code 64): per employee its monthly rows of
// withheld and paid tax, corrections of advance tax and bonuses of earlier months, its place of
// work and, for foreign employees, its identity and income; per tax office and group the
// header, the overpayments of the annual settlement and one tax-office row of each month. The
// source's opening empties the previous run's rows of the firm and report user; an employee's
// rows are written when he is finished, the tax offices' rows when the run deletes the source.
class CBoZdrojDpzvZ2 : public CBoZdrojDpzvd2
{
public:
    static constexpr quint16 kKodData = 64;

    CBoZdrojDpzvZ2(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice);
    // Settles the run's overpayments and writes the tax offices' monthly, header and
    // overpayment rows.
    ~CBoZdrojDpzvZ2() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    // Of the employee his master record, relation records, yearly tax records and addresses;
    // of every month its taxes and employee items (the department, payout part, cost objects).
    bool IsJenPolozkyMesicu() const override { return true; }

    // Whether a country short name is the Czech Republic's (or none): its employees are not
    // listed with their identity.
    static bool IsTuzemskyStat(const QString& zkratka);

private:
    bool isZmenen(const CAoDpzvZ2Sumy& a, const CAoDpzvZ2Sumy& b) const;
    COleDateTime datumOdvodu(const CAoObdobi& obdobi, bool prvni, qint32 utvar) const;
    void mistoVykonu(CAoDpzv2VetaB& veta, const CBoPracMes& r);
    void identita(CAoDpzv2VetaC& veta);
    void zapsatUrady();

    std::map<CDBSestavyDpzv::keyDpzvM, CAoDpzv2VetaO> m_tabVetaO;
    std::map<CDBSestavyDpzv::keyDpzvG, CAoDpzv2VetaD> m_tabVetaD;
    std::map<CDBSestavyDpzv::keyDpzvM, CAoDpzv2VetaG> m_tabVetaG;
    std::map<CDBSestavyDpzv::keyDpzvE, CAoDpzv2VetaE> m_tabVetaE;
    std::map<CDBSestavyDpzv::keyDpzvE, CAoDpzv2VetaF> m_tabVetaF;
    std::map<CDBSestavyDpzv::keyDpzvG, CAoDpzv2VetaB> m_tabVetaB;
    std::map<CDBSestavyDpzv::keyDpzvG, CAoDpzv2VetaC> m_tabVetaC;
    bool m_volbaSleva1 = false;
    bool m_volbaSleva2 = false;
    bool m_volbaSlevaDite1 = false;
    bool m_volbaSlevaDite2 = false;
    qint32 m_zdrojMistaVykonu = 0;
    qint32 m_zdrojObce = 0;
};
