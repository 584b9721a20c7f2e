<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>About - Morvanti Games</title></head>
<body>
<h1>About</h1>
<p>Morvanti Games for Linux is free software under the GNU General Public License, version 3 or later.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
