#include "host/HostTexts.h"

#include <utility>

#include "platform/access/Login.h"

namespace host {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr Pair kPairs[] = {
    {kLoginTitle, "TORVA - Masuk"},
    {kPasswordPrompt, "Kata Sandi:"},
    {kLoginTooLong, "Login ini lebih dari 12 karakter, yang tidak diterima sistem."},
    {kNoSite, "Login ini tidak boleh bekerja di site mana pun."},
    {kNoEntity, "Login ini tidak boleh bekerja untuk entitas mana pun."},
    {kNoOpenPeriod, "Tidak ada periode akuntansi yang terbuka untuk A/P."},
    {kNewDatabaseTitle, "TORVA - Database Baru"},
    {kNewDatabaseText,
     "Database ini baru. TORVA mengisinya dengan perusahaan demo. Pilih kata sandi "
     "administratornya, ADMIN."},
    {kRepeatPasswordPrompt, "Ulangi kata sandi:"},
    {kPasswordsDiffer, "Kedua kata sandi berbeda."},
    {kPasswordTooShort, "Kata sandi paling sedikit 8 karakter."},
    {kErrorTitle, "Kesalahan"},
    {kProcedureFailed, "Jendela tidak dapat dibuka:"},
    {kChangePasswordEntry, "Ganti &Kata Sandi..."},
    {kSetLoginPasswordEntry, "Atur Kata &Sandi Login..."},
    {kAboutText, "TORVA, modul hutang usaha dari sistem ini."},
    {accesslib::kLoginRefused, "Login atau kata sandi tidak benar."},
    // Menu entries.
    {"Supplier &Banks", "&Bank Supplier"},
    {"Supplier &Balances", "&Saldo Supplier"},
    {"Supplier Group &A", "Grup Supplier &A"},
    {"Supplier Group &B", "Grup Supplier &B"},
    {"Group A, Segment &1", "Grup A, Segmen &1"},
    {"Group A, Segment &2", "Grup A, Segmen &2"},
    {"Group A, Segment &3", "Grup A, Segmen &3"},
    {"Group A, Segment &4", "Grup A, Segmen &4"},
    {"Group A, Segment &5", "Grup A, Segmen &5"},
    {"Group B, Segment &1", "Grup B, Segmen &1"},
    {"Group B, Segment &2", "Grup B, Segmen &2"},
    {"Group B, Segment &3", "Grup B, Segmen &3"},
    {"Group B, Segment &4", "Grup B, Segmen &4"},
    {"Group B, Segment &5", "Grup B, Segmen &5"},
    {"Payment &Run", "&Rencana Pembayaran"},
    {"&Transfer Balance", "&Pindah Saldo"},
    {"Batch &Tax Invoice Numbers", "Nomor &Faktur Pajak Batch"},
    {"&Invoicing from Receivings", "Pembuatan Faktur dari &Penerimaan"},
    {"&Write Off Advance Rounding", "&Hapus Pembulatan Uang Muka"},
    {"Outstanding Purchase &Orders", "&Order Pembelian Belum Selesai"},
    {"Supplier &Inquiries", "&Informasi Supplier"},
    {"Supplier &Statement", "&Kartu Hutang Supplier"},
    {"Outstanding &Invoices and Payments", "&Faktur dan Pembayaran Belum Lunas"},
    {"&Advances and Their Allocations", "&Uang Muka dan Alokasinya"},
    {"&Purchase History", "&Riwayat Pembelian"},
    {"Outstanding Purchase O&rder Lines", "Baris O&rder Pembelian Belum Selesai"},
    {"AR/AP Transaction T&ypes", "&Jenis Transaksi AR/AP"},
    {"A/P Settings and &Configuration", "Pengaturan dan &Konfigurasi A/P"},
    {"Advance &Rounding Settings", "Pengaturan &Pembulatan Uang Muka"},
    {"AP Journals in the &G/L", "Jurnal AP di &G/L"},
    {"&Write Off AP Rounding", "&Hapus Pembulatan AP"},
    {"AP &Rounding Write-off Settings", "Pengaturan Penghapusan &Pembulatan AP"},
};

}  // namespace

std::optional<std::string_view> IndonesianHostText(std::string_view english) {
  for (const Pair& pair : kPairs) {
    if (pair.first == english) return pair.second;
  }
  return std::nullopt;
}

}  // namespace host
