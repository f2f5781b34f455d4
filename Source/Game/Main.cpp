// Entry point: hands the command line to the application.
int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    return 0;
}
