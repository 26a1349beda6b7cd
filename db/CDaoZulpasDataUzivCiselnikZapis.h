#pragma once

#include "common/CAoUzivCiselnik.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"

// The rows of one firm's user code-list items, written through the data-access object's table
// writers (which begin the lazy transaction of the open scope).
class CDaoUzivCiselnikZapis : public CAoUzivCiselnikZapis
{
public:
    CDaoUzivCiselnikZapis(CDaoZulpasData& data, qint32 firma)
        : m_data(*DataCast<CDaoZulpasDataFirma>(&data)), m_firma(firma)
    {
    }

    void InsertUzivCiselnik(const CAoUzivCiselnik& p) override
    {
        m_data.InsertUzivCiselnik(m_firma, p.GetDruh(), p.GetCislo(), p.GetNazev(), p.GetStat(),
                                  p.GetVkod(), p.GetZruseno());
    }
    void UpdateUzivCiselnik(const CAoUzivCiselnik& p) override
    {
        m_data.UpdateUzivCiselnik(m_firma, p.GetDruh(), p.GetCislo(), p.GetNazev(), p.GetStat(),
                                  p.GetVkod(), p.GetZruseno());
    }
    void DeleteUzivCiselnik(const CAoUzivCiselnik& p) override
    {
        m_data.DeleteUzivCiselnik(m_firma, p.GetDruh(), p.GetCislo());
    }

private:
    CDaoZulpasDataFirma& m_data;
    qint32 m_firma;
};
