// Ids of the dialog made wrong on purpose (FaultyLayout.rc). The test program
// holds the host program's windows too: the dialog's id is clear of theirs.
#pragma once

#define IDD_FAULTY 900
#define IDC_FAULTY_CLIPPED 201
#define IDC_FAULTY_FITS 202
#define IDC_FAULTY_OUTSIDE 203
