#pragma once

class CDaoODBCDatabase;

// Brings the report work tables and the staging tables of an existing desktop data set up to
// the current schema: every work table (ZSEST_), staging table of the staged import (IMP_) and
// the table of failed logins (STAV_PRIHLASENI) that the data set lacks is created with its
// indexes, then every saved query (view) it lacks.
// Tables and views that exist are left as they are, so running it again changes nothing. All
// or nothing: on a failure the data set keeps what it had and the CDaoException is passed on.
// The number of tables and views created; 0 on the server kinds, whose schema the database
// administrator keeps.
int AddMissingWorkTables(CDaoODBCDatabase& database);
