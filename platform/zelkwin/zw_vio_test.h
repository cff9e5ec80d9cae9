// Test view of the record files.
#ifndef ZW_VIO_TEST_H
#define ZW_VIO_TEST_H

// Times a record file's stream was positioned for a transfer, since the process started.
long ZW_Vio_Seeks(void);

#endif
