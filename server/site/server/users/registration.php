<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Registration - Morvanti Games</title></head>
<body>
<h1>Registration</h1>
<p>Accounts are made from the program itself: in <b>Connect to Server</b> press <b>Registration</b> and give an e-mail address, a user name of 3 to 10 letters, digits, "_" or "-", and a password of 3 to 12 of the same characters.</p>
<p>This server offers no VIP accounts and sells no chips.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
