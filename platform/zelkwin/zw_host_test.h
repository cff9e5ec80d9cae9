// Test view of the host services.
#ifndef ZW_HOST_TEST_H
#define ZW_HOST_TEST_H

// The title last passed to JUVSetFrameTitle ("" before).
const char* ZW_Get_Frame_Title(void);

#endif
