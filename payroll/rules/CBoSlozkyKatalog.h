#pragma once

#include "db/CDaoSlozkyKatalog.h"

#include <QtGlobal>

class CBoSlozkyStav;
class CDaoZulpasDataPrihlaseni;

// The firm's wage-component catalogue as the reset of the component settings reads it: its
// texts and built-in defaults, and its reload from the firm's tables in the user's language.
class CBoSlozkyKatalog : public CDaoSlozkyKatalog
{
public:
    CBoSlozkyKatalog(CBoSlozkyStav& slozky, CDaoZulpasDataPrihlaseni& data, qint32 firma,
                     quint8 jazyk)
        : m_slozky(slozky), m_data(data), m_firma(firma), m_jazyk(jazyk)
    {
    }

    int CountPopisVRozsahu(quint16 od, quint16 do_) const override;
    QString GetNazev(quint16 kod) const override;
    QString GetZkratka(quint16 kod) const override;
    qint16 GetDefaultInformace(quint16 kod) const override;
    qint32 GetDefaultInfSumaceZaklad(quint16 kod) const override;
    qint32 GetDefaultInfSumaceObdobi(const CAoObdobi& obdobi, quint16 kod) const override;
    qint32 GetDefaultInfSumace100(const CAoObdobi& obdobi, quint16 kod) const override;
    qint32 GetDefaultInfSumace200(const CAoObdobi& obdobi, quint16 kod) const override;
    qint32 GetDefaultInfSumace1000(const CAoObdobi& obdobi, quint16 kod) const override;
    qint32 GetDefaultInfSumace400(const CAoObdobi& obdobi, quint16 kod) const override;
    qint32 GetDefaultInfKategor(quint16 kod) const override;
    void Reload() override;

private:
    CBoSlozkyStav& m_slozky;
    CDaoZulpasDataPrihlaseni& m_data;
    qint32 m_firma;
    quint8 m_jazyk;
};
