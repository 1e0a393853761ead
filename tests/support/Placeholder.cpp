// Keeps the support library non-empty before its first helper lands.
namespace tenfold::testing_support {
int placeholder = 0;
}
