// Ids of the dialog made wrong on purpose (FaultyLayout.rc).
#pragma once

#define IDD_FAULTY 200
#define IDC_FAULTY_CLIPPED 201
#define IDC_FAULTY_FITS 202
#define IDC_FAULTY_OUTSIDE 203
