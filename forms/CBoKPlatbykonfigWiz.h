#pragma once

#include "forms/CBoKPlatbaZaklad.h"

#include <QtGlobal>

// The firm's payment of one liability: how and from which account it is paid, when, with
// which priority and on which cost objects.
class CBoKPlatbykonfigWiz : public CBoKPlatbaZaklad
{
public:
    static constexpr int kIdBanka = 2252;
    static constexpr int kIdZdroj = 2239;
    static constexpr int kIdStred = 2235;
    static constexpr int kIdCinnost = 2236;
    static constexpr int kIdZakazka = 2237;

    CBoKPlatbykonfigWiz(void*, qint32 id, const CAoParamDDX& param);

    // The firm's row of the payment code.
    void LoadPlatba(quint16 kod);
    int Save(int mode) override;

protected:
    bool CistRadek(Radek& radek) const override;

public:
};
