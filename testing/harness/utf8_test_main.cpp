#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // Decoding and case rules come from the locale; the component runs
    // under a UTF-8 one.
    std::setlocale(LC_ALL, "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
